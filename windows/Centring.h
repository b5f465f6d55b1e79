// Centres a window on the screen: top first, then left, by a real division, unbounded, so a
// half twip stays and a window larger than the screen gets a negative top or left.
#pragma once

#include "platform/forms/Form.h"

namespace windows {

void CentreOnScreen(platform::Form& form);

}  // namespace windows
