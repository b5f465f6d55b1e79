// A push button. Enter presses it only while it has the focus; no button is a window's default
// or cancel button, so Escape presses none.
#pragma once

#include <QPushButton>

#include "platform/forms/CommandButton.h"
#include "platform/qt/ControlView.h"

namespace platform::qt {

class CommandButtonView : public QPushButton, public ControlView {
public:
    CommandButtonView(CommandButton& button, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ControlChange change) override;
};

}  // namespace platform::qt
