// The program as a back end runs it: the four windows, with the start-up sequence installed as the
// splash's Load. start() loads the splash, which is all the run time does at start; the back end's
// own event loop takes over when it returns. Picks no back end and owns no run time.
#pragma once

#include "platform/forms/Runtime.h"
#include "windows/Program.h"

namespace app {

class Application {
public:
    explicit Application(platform::Runtime& runtime);

    windows::Program& program() { return program_; }
    // Loads Splash; its Load runs the whole start-up sequence before this returns. End during the
    // start-up passes through.
    void start();

private:
    windows::Program program_;
};

}  // namespace app
