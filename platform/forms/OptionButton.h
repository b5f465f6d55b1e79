// An option button. The option buttons of one container form a group: choosing one unchooses
// the others. Choosing one that was not chosen raises its Click, whether by code or by the user;
// choosing the chosen one again raises nothing.
#pragma once

#include <functional>

#include "platform/forms/Control.h"

namespace platform {

class OptionButton : public Control {
public:
    OptionButton(Form& form, const ControlDesign& design, Control* container);

    bool value() const { return value_; }
    void setValue(bool value);

    std::function<void()> onClick;
    void userClick();

private:
    // Chooses this button; true when it was not chosen before.
    bool choose();
    bool value_;
};

}  // namespace platform
