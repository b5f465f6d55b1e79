// A drive list: the drive table's drives in a drop-down, showing the list's drive. A person's
// pick goes to userChoose; the view then shows whatever drive the list ends up on.
#pragma once

#include <QComboBox>

#include "platform/forms/DriveListBox.h"
#include "platform/qt/ControlView.h"

namespace platform::qt {

class DriveListView : public QComboBox, public ControlView {
public:
    DriveListView(DriveListBox& drives, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ControlChange change) override;

private:
    void showDrive();
};

}  // namespace platform::qt
