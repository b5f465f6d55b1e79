// The main window's design. Rows stand in stacking order, bottom first: Drive1 comes after Check1
// and Command1 after Check8 and Check9 because each lies over the right-hand end of their rows and
// takes the clicks there. The menus follow, in menu order. tabIndex is the focus order.
#include "windows/DesignColours.h"
#include "windows/Form1.h"

namespace windows {

namespace {

using platform::Alignment;
using platform::BorderStyle;
using platform::Font;
using platform::Kind;

// Used by Picture1 alone. It has the face and size of kPleaseWait and differs from it only in the
// third argument.
const Font kBanner{"Zyme", 15.75, false, true};
// Titles both Frame1 and Frame2, so the search panel matches the command box it covers while a
// search runs.
const Font kFrameTitle{"Zyme", 14.25, false, true};
// Shared by Label2, the nine check boxes and Command1. The check boxes are 300 high and start 360
// apart, which leaves 60 between rows, so a larger size here has little room to grow into.
const Font kSmall{"Zyme", 9.75, false, true};
// Sets Option1 and Option2 off from the check boxes that stand between them. It differs from
// kSmall only in the third argument, so the two should change face and size together.
const Font kSmallBold{"Zyme", 9.75, true, true};
// Used by Label1, the message in the search panel. That label is auto-size, so a change here also
// changes the room it takes inside Frame2, which is 4815 wide. Label3 below it names no font and
// is not affected.
const Font kPleaseWait{"Zyme", 15.75, true, true};

}  // namespace

// A row's position, counted from 0, is its value in Form1::Index, so both lists must change
// together. File type k depends on this twice: Check(k) reads position 4 + k - 1 and CleanItem(k)
// position 24 + k - 1. For k = 6 that gives 9, Check6, and 29, Clean_Dir, both for Mscreate.Dir.
// The nine boxes and the nine menu items must therefore each stay together and in the same order.
// The separators count as rows too: without sep, Clean_All() at 34 would reach the Help menu.
const platform::FormDesign& Form1::Design() {
    // left and top hold only until Form_Load centres the window. Rows with a container are placed
    // from that container's corner, and each container stands above its contents. Frame2 follows
    // Frame1 so that it lies over it, and it must start hidden because Option2_Click takes a
    // visible Frame2 as a running search. Option1 starts chosen and Option2 not, so "Select all"
    // raises Option2's Click. Dir1 and File1 stay out of sight as the search's working lists;
    // File1 also shows hidden and system files, which the search would otherwise miss.
    static const platform::FormDesign design{
        .name = "Form1",
        .caption = "Velmora for Windows 95",
        .clientWidth = 5550,
        .clientHeight = 5475,
        .left = 2310,
        .top = 4530,
        .border = BorderStyle::FixedDialog,
        .controlBox = true,
        .minButton = true,
        .maxButton = false,
        .showInTaskbar = true,
        .picture = "form1.bmp",
        .icon = "velmora.bmp",
        // clang-format off
        .controls =
            {
                {.kind = Kind::PictureBox, .name = "Picture1",
                 .left = 240, .top = 120, .width = 5055, .height = 735,
                 .font = kBanner, .border = BorderStyle::FixedSingle, .picture = "banner.bmp", .tabIndex = 4},
                {.kind = Kind::Frame, .name = "Frame1",
                 .left = 600, .top = 960, .width = 4335, .height = 4455,
                 .caption = "Velmora Command Box", .font = kFrameTitle, .backColor = kLightBlue,
                 .border = BorderStyle::FixedSingle},
                {.kind = Kind::Label, .name = "Label2", .container = "Frame1",
                 .left = 3120, .top = 360, .width = 1215, .height = 255,
                 .caption = "Select a drive :", .font = kSmall, .transparent = true,
                 .alignment = Alignment::Left},
                {.kind = Kind::OptionButton, .name = "Option1", .container = "Frame1",
                 .left = 120, .top = 480, .width = 2775, .height = 300,
                 .caption = "Select type of files", .font = kSmallBold, .backColor = kLightBlue, .value = 1,
                 .tabIndex = 9},
                {.kind = Kind::CheckBox, .name = "Check1", .container = "Frame1",
                 .left = 720, .top = 840, .width = 3495, .height = 300,
                 .caption = "Clean *.Bak Files", .font = kSmall, .backColor = kLightBlue, .tabIndex = 0},
                {.kind = Kind::CheckBox, .name = "Check2", .container = "Frame1",
                 .left = 720, .top = 1200, .width = 3495, .height = 300,
                 .caption = "Clean *.Old Files", .font = kSmall, .backColor = kLightBlue, .tabIndex = 1},
                {.kind = Kind::CheckBox, .name = "Check3", .container = "Frame1",
                 .left = 720, .top = 1560, .width = 3495, .height = 300,
                 .caption = "Clean *.Tmp Files", .font = kSmall, .backColor = kLightBlue, .tabIndex = 2},
                {.kind = Kind::CheckBox, .name = "Check4", .container = "Frame1",
                 .left = 720, .top = 1920, .width = 3495, .height = 300,
                 .caption = "Clean *.~mp Files", .font = kSmall, .backColor = kLightBlue, .tabIndex = 3},
                {.kind = Kind::CheckBox, .name = "Check5", .container = "Frame1",
                 .left = 720, .top = 2280, .width = 3495, .height = 300,
                 .caption = "Clean *.Gid Files", .font = kSmall, .backColor = kLightBlue, .tabIndex = 6},
                {.kind = Kind::CheckBox, .name = "Check6", .container = "Frame1",
                 .left = 720, .top = 2640, .width = 3495, .height = 300,
                 .caption = "Clean Mscreate.Dir Files", .font = kSmall, .backColor = kLightBlue,
                 .tabIndex = 7},
                {.kind = Kind::CheckBox, .name = "Check7", .container = "Frame1",
                 .left = 720, .top = 3000, .width = 3495, .height = 300,
                 .caption = "Clean File_id.Diz Files", .font = kSmall, .backColor = kLightBlue,
                 .tabIndex = 5},
                {.kind = Kind::CheckBox, .name = "Check8", .container = "Frame1",
                 .left = 720, .top = 3360, .width = 3495, .height = 300,
                 .caption = "Clean Chklist.* Files", .font = kSmall, .backColor = kLightBlue, .tabIndex = 8},
                {.kind = Kind::CheckBox, .name = "Check9", .container = "Frame1",
                 .left = 720, .top = 3720, .width = 3495, .height = 300,
                 .caption = "Clean *.Da0 Files", .font = kSmall, .backColor = kLightBlue, .tabIndex = 14},
                {.kind = Kind::OptionButton, .name = "Option2", .container = "Frame1",
                 .left = 120, .top = 4080, .width = 2895, .height = 300,
                 .caption = "All type of files", .font = kSmallBold, .backColor = kLightBlue, .value = 0,
                 .tabIndex = 10},
                {.kind = Kind::CommandButton, .name = "Command1", .container = "Frame1",
                 .left = 2760, .top = 3600, .width = 1455, .height = 375,
                 .caption = "Clean now !", .font = kSmall, .tabIndex = 15},
                {.kind = Kind::DriveListBox, .name = "Drive1", .container = "Frame1",
                 .left = 3240, .top = 720, .width = 975, .height = 315,
                 .tabIndex = 13},
                {.kind = Kind::Frame, .name = "Frame2",
                 .left = 360, .top = 2160, .width = 4815, .height = 1935,
                 .caption = "Searching Files", .font = kFrameTitle, .backColor = kLightBlue,
                 .border = BorderStyle::FixedSingle, .visible = false},
                {.kind = Kind::Label, .name = "Label1", .container = "Frame2",
                 .left = 1440, .top = 720, .width = 1875, .height = 495,
                 .caption = "Please Wait...", .font = kPleaseWait, .transparent = true,
                 .alignment = Alignment::Center, .autoSize = true},
                {.kind = Kind::Label, .name = "Label3", .container = "Frame2",
                 .left = 1755, .top = 1560, .width = 1305, .height = 195,
                 .caption = "Directory scanned", .transparent = true, .alignment = Alignment::Center,
                 .autoSize = true},
                {.kind = Kind::DirListBox, .name = "Dir1",
                 .left = 2160, .top = 840, .width = 1215, .height = 480,
                 .visible = false, .tabIndex = 11},
                {.kind = Kind::FileListBox, .name = "File1",
                 .left = 3960, .top = 840, .width = 1215, .height = 450,
                 .visible = false, .hiddenFiles = true, .systemFiles = true, .tabIndex = 12},

                {.kind = Kind::Menu, .name = "File",
                 .caption = "&File"},
                {.kind = Kind::Menu, .name = "File_Exit", .container = "File",
                 .caption = "&Exit"},
                {.kind = Kind::Menu, .name = "Clean",
                 .caption = "&Clean"},
                {.kind = Kind::Menu, .name = "Clean_Bak", .container = "Clean",
                 .caption = "&1- *.BAK Files"},
                {.kind = Kind::Menu, .name = "Clean_Old", .container = "Clean",
                 .caption = "&2- *.OLD Files"},
                {.kind = Kind::Menu, .name = "Clean_Tmp", .container = "Clean",
                 .caption = "&3- *.TMP Files"},
                {.kind = Kind::Menu, .name = "Clean_mp", .container = "Clean",
                 .caption = "&4- *.~MP Files"},
                {.kind = Kind::Menu, .name = "Clean_Gid", .container = "Clean",
                 .caption = "&5- *.GID Files"},
                {.kind = Kind::Menu, .name = "Clean_Dir", .container = "Clean",
                 .caption = "&6- MSCREATE.DIR Files"},
                {.kind = Kind::Menu, .name = "Clean_Diz", .container = "Clean",
                 .caption = "&7- FILE_ID.DIZ"},
                {.kind = Kind::Menu, .name = "Clean_Chk", .container = "Clean",
                 .caption = "&8- CHKLIST.* Files"},
                {.kind = Kind::Menu, .name = "Clean_da0", .container = "Clean",
                 .caption = "&9- *.DA0 Files"},
                {.kind = Kind::Menu, .name = "sep", .container = "Clean",
                 .caption = "-"},
                {.kind = Kind::Menu, .name = "Clean_All", .container = "Clean",
                 .caption = "Select &all"},
                {.kind = Kind::Menu, .name = "Help",
                 .caption = "&?"},
                {.kind = Kind::Menu, .name = "Help_read", .container = "Help",
                 .caption = "&View README.TXT"},
                {.kind = Kind::Menu, .name = "sep2", .container = "Help",
                 .caption = "-"},
                {.kind = Kind::Menu, .name = "Help_About", .container = "Help",
                 .caption = "&About..."},
            },
        // clang-format on
    };
    // The design is a function-local static, built on the first call and shared by later ones, so
    // the reference stays valid until the program shuts down. It is const: a change while the
    // program runs, such as showing Frame2 or disabling a box, belongs on the window's controls.
    // The tabIndex values run from 0 to 15 without a gap or repeat, starting at Check1 and ending
    // at Command1; a new control that takes focus needs its own number, and the later ones move
    // up.
    return design;
}

}  // namespace windows
