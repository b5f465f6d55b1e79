#include "platform/qt/ListBoxModel.h"

namespace platform::qt {

ListBoxModel::ListBoxModel(ListBox& list, QObject* parent) : QAbstractListModel(parent), list_(&list) {}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || list_ == nullptr || !index.isValid()) return {};
    // Entries may have gone since the last reset; the next one brings the view up to date.
    if (index.row() >= list_->listCount()) return {};
    return QString::fromStdString(list_->list(index.row()));
}

void ListBoxModel::reset() {
    beginResetModel();
    rows_ = list_ == nullptr ? 0 : list_->listCount();
    endResetModel();
}

void ListBoxModel::detach() {
    beginResetModel();
    list_ = nullptr;
    rows_ = 0;
    endResetModel();
}

}  // namespace platform::qt
