/*
 * Builds the splash from its static design and the program's runtime.
 */
#include "windows/Splash.h"

#include "windows/Program.h"

namespace windows {

Splash::Splash(Program& program) : platform::Form(program.runtime, Design()), program_(program) {}

}  // namespace windows
