// The start-up sequence, the Load handler of the splash: the splash goes up centred and topmost,
// the font set-up loads the three other windows hidden, Form1 is shown 2 seconds after the noted
// start and the splash unloaded 4 seconds after it, with the hourglass pointer throughout.
// The waits pump events, so Form1's handlers run inside the second one.
#pragma once

#include "windows/Program.h"

namespace app {

// Makes the start-up sequence the splash's Load handler.
void InstallStartUp(windows::Program& program);

// Seconds from `start` to `now`, both times of day: a reading past midnight counts on from the
// day before, so the result keeps growing across midnight.
float ElapsedSince(float start, float now);

}  // namespace app
