// The colours that more than one window's design uses.
#pragma once

#include "platform/forms/Design.h"

namespace windows {

// The background of Form1's frames, check boxes and options, and of Form2's two labels.
inline constexpr platform::Rgb kLightBlue{181, 218, 251};

}  // namespace windows
