// A directory list or a file list. Both are hidden in every window of the program, so the view
// stays minimal: it lists the entries where the list stands only while it is shown.
#pragma once

#include <QListWidget>

#include "platform/qt/ControlView.h"

namespace platform::qt {

class PathListView : public QListWidget, public ControlView {
public:
    PathListView(Control& list, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ControlChange change) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
};

}  // namespace platform::qt
