// A menu or menu item of a window's menu bar. The caption "-" makes a separator; "&" marks the
// access key. Menus take input while the window is shown and enabled, whatever frame is hidden.
#pragma once

#include <functional>

#include "platform/forms/Control.h"

namespace platform {

class Menu : public Control {
public:
    using Control::Control;
    bool isSeparator() const { return caption() == "-"; }

    std::function<void()> onClick;
    void userClick();
};

}  // namespace platform
