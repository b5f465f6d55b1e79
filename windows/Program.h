// The program's four windows, one instance each, addressed by name by each other's handlers.
// Owning them in one object (not globals) gives every run, and every test, a fresh program.
#pragma once

#include "platform/forms/Runtime.h"
#include "windows/About.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Splash.h"

namespace windows {

class Program {
public:
    explicit Program(platform::Runtime& runtime);

    platform::Runtime& runtime;
    windows::Splash Splash;
    windows::Form1 Form1;
    windows::Form2 Form2;
    windows::About about;
};

}  // namespace windows
