// A list box. A click on an entry, or Space on the current one, goes to the list's userToggle;
// the view never selects on its own and mirrors the list's selection in ranges. Entries and
// selection are brought up to date once per coalesced change, and only while the list is shown,
// so that filling it with thousands of entries costs the view next to nothing.
#pragma once

#include <QListView>

#include "platform/forms/ListBox.h"
#include "platform/qt/ControlView.h"

namespace platform::qt {

class ListBoxModel;

class ListBoxView : public QListView, public ControlView {
public:
    ListBoxView(ListBox& list, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ControlChange change) override;
    void detach() override;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void catchUp();
    void mirrorSelection();
    void toggle(int row);

    ListBoxModel* model_;
    bool itemsStale_ = false;
    bool selectionStale_ = false;
};

}  // namespace platform::qt
