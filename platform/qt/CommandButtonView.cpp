/*
 * Sends Qt's clicks to the button's userClick and renders caption, place, font and flags from the
 * model.
 */
#include "platform/qt/CommandButtonView.h"

namespace platform::qt {

CommandButtonView::CommandButtonView(CommandButton& button, QWidget* parent)
    : QPushButton(parent), ControlView(button) {
    setObjectName(QString::fromStdString(button.name()));
    setAutoDefault(true);  // outside a dialog this only makes Enter press the focused button
    setDefault(false);
    // Mouse and keyboard presses both arrive through this signal. Once the view is detached, input
    // drops them.
    connect(this, &QPushButton::clicked, this,
            [this] { input<CommandButton>([](CommandButton& b) { b.userClick(); }); });
}

void CommandButtonView::sync(ControlChange change) {
    // Needed because the caption is read through the control pointer, which is null after detach.
    if (control() == nullptr) return;
    if (change == ControlChange::Caption) {
        setText(QString::fromStdString(control()->caption()));
    } else {
        syncWidget(change);
    }
}

}  // namespace platform::qt
