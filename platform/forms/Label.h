// A label: a caption drawn in its font. Takes no input and handles no event here.
#pragma once

#include "platform/forms/Control.h"

namespace platform {

class Label : public Control {
public:
    using Control::Control;
    Alignment alignment() const { return design().alignment; }
    bool autoSize() const { return design().autoSize; }
};

}  // namespace platform
