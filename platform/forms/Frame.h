// A frame: a captioned container. Hiding or disabling it does the same to every control inside.
#pragma once

#include "platform/forms/Control.h"

namespace platform {

class Frame : public Control {
public:
    using Control::Control;
};

}  // namespace platform
