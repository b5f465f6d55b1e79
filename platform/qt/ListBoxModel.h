// The entries of a list box as a Qt item model. The row count is taken at each reset; the texts
// are read from the list box only when the view asks for them (the rows on screen), since reading
// an entry settles the list's sort.
#pragma once

#include <QAbstractListModel>

#include "platform/forms/ListBox.h"

namespace platform::qt {

class ListBoxModel : public QAbstractListModel {
public:
    explicit ListBoxModel(ListBox& list, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Takes the list's entries afresh.
    void reset();
    void detach();

private:
    ListBox* list_;
    int rows_ = 0;
};

}  // namespace platform::qt
