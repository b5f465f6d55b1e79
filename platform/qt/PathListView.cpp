/*
 * Refills the whole list from the control on each path or entry change while visible, and on every
 * show, which makes up for changes skipped while hidden.
 */
#include "platform/qt/PathListView.h"

#include "platform/Error.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/FileListBox.h"

namespace platform::qt {

PathListView::PathListView(Control& list, QWidget* parent) : QListWidget(parent), ControlView(list) {
    setObjectName(QString::fromStdString(list.name()));
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void PathListView::sync(ControlChange change) {
    if (change == ControlChange::Path || change == ControlChange::Items) {
        if (isVisible()) fill();
    } else {
        syncWidget(change);
    }
}

void PathListView::showEvent(QShowEvent* event) {
    fill();
    QListWidget::showEvent(event);
}

void PathListView::fill() {
    // Clearing comes before the null check and the reading, so a detached view keeps no old
    // entries.
    clear();
    if (control() == nullptr) return;
    try {
        // The control is held by its base type, so the cast finds out which list it is; a control
        // of neither type leaves the view empty.
        if (const auto* dirs = dynamic_cast<const DirListBox*>(control())) {
            for (int i = 0; i < dirs->listCount(); ++i) addItem(QString::fromStdString(dirs->list(i)));
        } else if (const auto* files = dynamic_cast<const FileListBox*>(control())) {
            for (int i = 0; i < files->listCount(); ++i) addItem(QString::fromStdString(files->list(i)));
        }
    } catch (const Error&) {
        // A directory that cannot be read shows empty, as the list itself reports nothing.
    }
}

}  // namespace platform::qt
