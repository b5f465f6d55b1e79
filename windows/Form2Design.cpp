// The result window's design. The status line Label2 spans the whole client width and its lowest
// 30 twips lie below the client area, where they are cut off.
#include "windows/DesignColours.h"
#include "windows/Form2.h"

namespace windows {

namespace {

using platform::Alignment;
using platform::BorderStyle;
using platform::Font;
using platform::Kind;

const Font kSmall{"Zyme", 9.75, false, true};
const Font kButton{"Zyme", 11.25, false, true};

}  // namespace

// The order of the controls must match Form2::Index, because the accessors fetch them by position:
// Command2 stands before Command1, so kCommand2 is 2 and kCommand1 is 3. An entry moved or
// inserted without the same change in the enum would make an accessor fetch the wrong control. The
// tab order is separate: tabIndex leads from List1 (0) to Command1 (1), then Command2 (2).
const platform::FormDesign& Form2::Design() {
    // Built on the first call and kept until the program ends, so the constructor can pass it to
    // the base form before Form2's own members exist. The side margins are 240 twips: Command1
    // ends at 2640 + 2175 = 4815, as List1 does at 240 + 4575, which leaves 240 of the 5055 client
    // width.
    static const platform::FormDesign design{
        .name = "Form2",
        .caption = "Velmora result window",
        .clientWidth = 5055,
        .clientHeight = 2850,
        .left = 7695,
        .top = 990,
        .border = BorderStyle::FixedDialog,
        .controlBox = true,
        .minButton = false,
        .maxButton = false,
        .showInTaskbar = false,
        .picture = "form2.bmp",
        // clang-format off
        .controls =
            {
                {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 120, .width = 4575, .height = 255,
                 .caption = "File(s) found :", .font = kSmall, .backColor = kLightBlue,
                 .alignment = Alignment::Left},
                {.kind = Kind::ListBox, .name = "List1",
                 .left = 240, .top = 480, .width = 4575, .height = 1230,
                 .sorted = true, .multiSelect = 1, .tabIndex = 0},
                {.kind = Kind::CommandButton, .name = "Command2",
                 .left = 240, .top = 1920, .width = 2175, .height = 495,
                 .caption = "Return to main menu", .font = kButton, .tabIndex = 2},
                {.kind = Kind::CommandButton, .name = "Command1",
                 .left = 2640, .top = 1920, .width = 2175, .height = 495,
                 .caption = "Delete selected file(s)", .font = kButton, .tabIndex = 1},
                {.kind = Kind::Label, .name = "Label2", .left = 0, .top = 2520, .width = 5055, .height = 360,
                 .caption = "   Total wasted size : ", .font = kSmall, .backColor = kLightBlue,
                 .alignment = Alignment::Left, .border = BorderStyle::FixedSingle},
            },
        // clang-format on
    };
    return design;
}

}  // namespace windows
