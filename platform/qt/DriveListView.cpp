/*
 * Fills a drop-down once from the drive list, hands picks to the model and then shows the drive
 * the model holds, so the model has the last word.
 */
#include "platform/qt/DriveListView.h"

namespace platform::qt {

DriveListView::DriveListView(DriveListBox& drives, QWidget* parent) : QComboBox(parent), ControlView(drives) {
    setObjectName(QString::fromStdString(drives.name()));
    setEditable(false);
    for (int i = 0; i < drives.listCount(); ++i) addItem(QString::fromStdString(drives.list(i)));
    // activated fires only for a person's pick, so setCurrentIndex in showDrive does not come back
    // here as input.
    connect(this, &QComboBox::activated, this, [this](int index) {
        const std::string text = itemText(index).toStdString();
        input<DriveListBox>([&text](DriveListBox& list) { list.userChoose(text); });
        // Also puts the old drive back when the list did not take the pick.
        showDrive();
    });
}

void DriveListView::sync(ControlChange change) {
    if (change == ControlChange::Drive) {
        showDrive();
    } else {
        syncWidget(change);
    }
}

void DriveListView::showDrive() {
    if (control() == nullptr) return;
    const QString drive = QString::fromStdString(static_cast<const DriveListBox&>(*control()).drive());
    int index = findText(drive);
    // A drive not yet in the drop-down is added at the end: with three entries the new one gets
    // index 3.
    if (index < 0) {
        addItem(drive);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

}  // namespace platform::qt
