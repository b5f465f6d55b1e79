/*
 * Carries changes from a control to its widget and a person's input back to the control. A view
 * overrides sync for the changes it draws itself and leaves the rest to syncWidget. Input goes
 * through run and deliver, so no exception reaches Qt.
 */
#include "platform/qt/ControlView.h"

#include <QWidget>
#include <cmath>

#include "platform/forms/Form.h"
#include "platform/qt/Deliver.h"
#include "platform/qt/FontTable.h"

namespace platform::qt {

int ControlView::px(double twips) {
    // Rounds to the nearest pixel: at 15 twips a pixel, 1000 twips is 66.67 and gives 67.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

void ControlView::sync(ControlChange change) {
    syncWidget(change);
}

void ControlView::syncAll() {
    // Visible comes last, so the widget appears only when its other state is in place. sync is
    // virtual, so the call belongs after the derived view is built.
    for (ControlChange change :
         {ControlChange::Font, ControlChange::Caption, ControlChange::Geometry, ControlChange::Value,
          ControlChange::Items, ControlChange::Selection, ControlChange::Path, ControlChange::Drive,
          ControlChange::Enabled, ControlChange::Visible})
        sync(change);
}

void ControlView::syncWidget(ControlChange change) {
    QWidget* w = widget();
    if (w == nullptr || control_ == nullptr) return;
    const Control& c = *control_;
    switch (change) {
        case ControlChange::Geometry:
            w->setGeometry(px(c.left()), px(c.top()), px(c.width()), px(c.height()));
            break;
        case ControlChange::Visible:
            w->setVisible(c.visible());
            break;
        case ControlChange::Enabled:
            w->setEnabled(c.enabled());
            break;
        case ControlChange::Font:
            w->setFont(FontTable::toQFont(c.font()));
            break;
        // The other changes have no rendering common to all widgets and are ignored here.
        default:
            break;
    }
}

void ControlView::run(const std::function<void()>& action) {
    // Reads control_ unchecked; input has just tested it.
    deliver(control_->form().runtime(), action);
}

}  // namespace platform::qt
