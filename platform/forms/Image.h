// An image: a picture drawn at its own size. Handles no event here.
#pragma once

#include "platform/forms/Control.h"

namespace platform {

class Image : public Control {
public:
    using Control::Control;
    const std::string& picture() const { return design().picture; }
};

}  // namespace platform
