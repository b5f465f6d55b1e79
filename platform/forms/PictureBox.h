// A picture box: a bordered box that draws a picture from its top-left corner and takes clicks.
#pragma once

#include <functional>

#include "platform/forms/Control.h"

namespace platform {

class PictureBox : public Control {
public:
    using Control::Control;
    const std::string& picture() const { return design().picture; }

    std::function<void()> onClick;
    void userClick();
};

}  // namespace platform
