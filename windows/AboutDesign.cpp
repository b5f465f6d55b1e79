// The about box's design. The two credit lines are auto-size labels: they take the size of their
// text, whatever the width and height below say.
#include "windows/About.h"

namespace windows {

namespace {

using platform::Alignment;
using platform::BorderStyle;
using platform::Font;
using platform::Kind;

// Used by Label1 alone, the largest text in the box. That label is not auto-size: it runs from
// 3240 to 6615, and a longer caption or larger font has to fit there.
const Font kTitle{"Zyme", 21.75, true, true};
// Shared by Label3, Label2 and Label4, so a change here alters all three lines. Label4 is not
// auto-size and keeps its 3285 by 360 box.
const Font kCredit{"Zyme", 12, false, true};
const Font kPlea{"MS Sans Serif", 12, false, false};
// Differs from kPlea only in the third argument, so Label5 and Label6 keep the same face and size.
const Font kContact{"MS Sans Serif", 12, true, false};
const Font kButton{"Zyme", 12, true, true};

}  // namespace

// A row's position is the Index value its accessor passes to control<T>(). A row added, dropped or
// moved here needs the same change in Index, and its kind has to agree with the type the accessor
// names; otherwise Command1(), which asks for position 8, would reach some other control.
const platform::FormDesign& About::Design() {
    // left and top hold only until Form_Load centres the window. The rows are laid out against a
    // client area of 6750 by 4590: Command1 ends at 120 + 6495 = 6615 across and 3960 + 495 = 4455
    // down, which leaves 135 at the right and at the bottom. Frame1 is only 30 high and stands at
    // 2520, just below Picture1's 120 + 2310 = 2430, so it serves as a dividing line.
    static const platform::FormDesign design{
        .name = "about",
        .caption = "About Velmora...",
        .clientWidth = 6750,
        .clientHeight = 4590,
        .left = 1155,
        .top = 2400,
        .border = BorderStyle::FixedDialog,
        .controlBox = true,
        .minButton = false,
        .maxButton = false,
        .showInTaskbar = false,
        .backColor = platform::Rgb{192, 192, 192},
        .picture = "about.bmp",
        // clang-format off
        .controls =
            {
                {.kind = Kind::PictureBox, .name = "Picture1",
                 .left = 120, .top = 120, .width = 3060, .height = 2310,
                 .autoSize = true, .border = BorderStyle::FixedSingle, .picture = "faces.bmp", .tabIndex = 0},
                {.kind = Kind::Label, .name = "Label1",
                 .left = 3240, .top = 240, .width = 3375, .height = 675,
                 .caption = "Velmora v1.2", .font = kTitle, .transparent = true,
                 .alignment = Alignment::Left},
                {.kind = Kind::Label, .name = "Label3",
                 .left = 3750, .top = 960, .width = 2475, .height = 360,
                 .caption = "Code by the Velmora team", .font = kCredit, .transparent = true,
                 .alignment = Alignment::Center, .autoSize = true},
                {.kind = Kind::Label, .name = "Label2",
                 .left = 4230, .top = 1320, .width = 1635, .height = 360,
                 .caption = "Art by Velmora", .font = kCredit, .transparent = true,
                 .alignment = Alignment::Center, .autoSize = true},
                {.kind = Kind::Label, .name = "Label4",
                 .left = 3360, .top = 1920, .width = 3285, .height = 360,
                 .caption = "December 1996", .font = kCredit, .transparent = true,
                 .alignment = Alignment::Center},
                {.kind = Kind::Frame, .name = "Frame1", .left = 0, .top = 2520, .width = 6735, .height = 30,
                 .border = BorderStyle::FixedSingle},
                {.kind = Kind::Label, .name = "Label5",
                 .left = 120, .top = 2760, .width = 6495, .height = 615,
                 .caption = "If you like (or don't like) this freeware, if you report a bug, please send us "
                            "a mail. That will be gladful for us.",
                 .font = kPlea, .transparent = true, .alignment = Alignment::Center, .wordWrap = true},
                {.kind = Kind::Label, .name = "Label6",
                 .left = 120, .top = 3480, .width = 6495, .height = 375,
                 .caption = "Write to velmora-team@example.org", .font = kContact, .transparent = true,
                 .alignment = Alignment::Center},
                {.kind = Kind::CommandButton, .name = "Command1",
                 .left = 120, .top = 3960, .width = 6495, .height = 495,
                 .caption = "Let's come back to that great program...", .font = kButton, .tabIndex = 1},
            },
        // clang-format on
    };
    return design;
}

}  // namespace windows
