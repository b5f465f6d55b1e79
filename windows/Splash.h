// The start-up splash: a frameless black window with one picture. Its Load handler is the
// start-up sequence, which the application installs; the window handles nothing else.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Image.h"

namespace windows {

class Program;

class Splash : public platform::Form {
public:
    explicit Splash(Program& program);
    static const platform::FormDesign& Design();

    platform::Image& Image1() { return control<platform::Image>(0); }

private:
    Program& program_;
};

}  // namespace windows
