// The splash's design: a frameless black window holding one picture with a black margin.
#include "windows/Splash.h"

namespace windows {

using platform::BorderStyle;
using platform::Kind;

const platform::FormDesign& Splash::Design() {
    static const platform::FormDesign design{
        .name = "Splash",
        .caption = "Splash screen",
        .clientWidth = 6105,
        .clientHeight = 3630,
        .left = 2265,
        .top = 3120,
        .border = BorderStyle::None,
        .controlBox = false,
        .minButton = false,
        .maxButton = false,
        .showInTaskbar = false,
        .backColor = platform::Rgb{0, 0, 0},
        // clang-format off
        .controls =
            {
                {.kind = Kind::Image, .name = "Image1",
                 .left = 120, .top = 120, .width = 5865, .height = 3375,
                 .picture = "splash.bmp"},
            },
        // clang-format on
    };
    return design;
}

}  // namespace windows
