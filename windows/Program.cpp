/*
 * Constructs the windows after runtime, which Splash and Form2 read while constructing.
 */
#include "windows/Program.h"

namespace windows {

Program::Program(platform::Runtime& rt) : runtime(rt), Splash(*this), Form1(*this), Form2(*this), about(*this) {}

}  // namespace windows
