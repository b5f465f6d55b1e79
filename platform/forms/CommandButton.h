// A push button.
#pragma once

#include <functional>

#include "platform/forms/Control.h"

namespace platform {

class CommandButton : public Control {
public:
    using Control::Control;

    std::function<void()> onClick;
    void userClick();
};

}  // namespace platform
