// The font set-up of the start-up: sets the face of 28 controls of Form1, Form2 and about, and in
// doing so loads those windows, hidden, in that order. Only the face changes; size, weight and
// slant stay as designed. A window unloaded later comes back with its design faces.
#pragma once

#include "windows/Program.h"

namespace app {

void Polices_Init(windows::Program& program);

}  // namespace app
