/*
 * Shows the list through ListBoxModel and sends clicks and Space back to it. Changes to entries or
 * selection only set stale flags; catchUp works them off at once when the view is visible,
 * otherwise from showEvent. The selection shown is copied from the list, so a toggle becomes
 * visible through the change the list reports.
 */
#include "platform/qt/ListBoxView.h"

#include <QItemSelection>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/ListBoxModel.h"

namespace platform::qt {

ListBoxView::ListBoxView(ListBox& list, QWidget* parent)
    : QListView(parent), ControlView(list), model_(new ListBoxModel(list, this)) {
    setObjectName(QString::fromStdString(list.name()));
    setModel(model_);
    setUniformItemSizes(true);
    // Keeps Qt's own mouse and key handling from selecting; mirrorSelection still can, as it goes
    // straight to the selection model.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ListBoxView::sync(ControlChange change) {
    if (control() == nullptr) return;
    if (change == ControlChange::Items) {
        // A model reset also empties the selection model, so new entries need the selection
        // mirrored again.
        itemsStale_ = selectionStale_ = true;
    } else if (change == ControlChange::Selection) {
        selectionStale_ = true;
    } else {
        syncWidget(change);
        return;
    }
    if (isVisible()) catchUp();
}

void ListBoxView::detach() {
    ControlView::detach();
    model_->detach();
}

void ListBoxView::showEvent(QShowEvent* event) {
    catchUp();
    QListView::showEvent(event);
}

void ListBoxView::catchUp() {
    if (control() == nullptr) return;
    if (itemsStale_) {
        // The reset drops the current index. The row is put back if it still exists: row 5
        // survives a reset to 6 entries, but not one to 5.
        const int current = currentIndex().row();
        model_->reset();
        if (current >= 0 && current < model_->rowCount())
            selectionModel()->setCurrentIndex(model_->index(current), QItemSelectionModel::NoUpdate);
        itemsStale_ = false;
    }
    if (selectionStale_) {
        mirrorSelection();
        selectionStale_ = false;
    }
}

void ListBoxView::mirrorSelection() {
    const auto& list = static_cast<const ListBox&>(*control());
    // The model's count dates from its last reset and the list may have shrunk or grown since;
    // only rows known to both are touched.
    const int rows = std::min(model_->rowCount(), list.listCount());
    QItemSelection selection;
    for (int i = 0; i < rows;) {
        if (!list.selected(i)) {
            ++i;
            continue;
        }
        const int first = i;
        while (i < rows && list.selected(i)) ++i;
        // Here i is one past the run: with rows 2, 3, 4 and 7 selected, the ranges are 2 to 4 and
        // 7 to 7.
        selection.select(model_->index(first), model_->index(i - 1));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ListBoxView::toggle(int row) {
    // The row is -1 for a click below the entries or Space without a current entry.
    if (row < 0) return;
    selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::NoUpdate);
    input<ListBox>([row](ListBox& list) { list.userToggle(row); });
}

void ListBoxView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    toggle(indexAt(event->position().toPoint()).row());
}

// Dragging selects nothing, and a double click is two clicks.
void ListBoxView::mouseMoveEvent(QMouseEvent*) {}

void ListBoxView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers the second press as this event instead of a press, so without the call the
    // second toggle would be lost.
    mousePressEvent(event);
}

void ListBoxView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        toggle(currentIndex().row());
        return;
    }
    QListView::keyPressEvent(event);
}

}  // namespace platform::qt
