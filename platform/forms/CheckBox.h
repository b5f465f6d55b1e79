// A check box: Value 0 or 1. Code may set the value while the box is disabled or hidden.
#pragma once

#include <functional>

#include "platform/forms/Control.h"

namespace platform {

class CheckBox : public Control {
public:
    CheckBox(Form& form, const ControlDesign& design, Control* container);

    int value() const { return value_; }
    // 0 or 1; anything else fails.
    void setValue(int value);

    std::function<void()> onClick;
    // Toggles the tick.
    void userClick();

private:
    int value_;
};

}  // namespace platform
