// The four windows' design values against the design tables, and the accessors of each window
// class against its rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Design.h"
#include "tests/harness/Harness.h"
#include "tests/support/TempTree.h"

namespace {

using platform::Alignment;
using platform::BorderStyle;
using platform::Font;
using platform::FormDesign;
using platform::Kind;
using platform::Rgb;

// Any name other than the first three gets the About design, so a misspelt form name does not fail
// here. The Windows test catches one by comparing the design's own name with the name asked for.
// Rows are held by pointer and reference in the tests below, so the design must outlive the call.
const FormDesign& designOf(const std::string& form) {
    if (form == "Splash") return windows::Splash::Design();
    if (form == "Form1") return windows::Form1::Design();
    if (form == "Form2") return windows::Form2::Design();
    return windows::About::Design();
}

// Finds a row by its exact name and returns a pointer into the design's own list, or null when
// there is no such row. Names repeat between windows (Form1, Form2 and about each have a Label1),
// so a name means something only together with its design.
const platform::ControlDesign* rowOf(const FormDesign& design, const std::string& name) {
    for (const auto& row : design.controls) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

TEST(WindowDesign, Windows) {
    // Width and height are client sizes, without the frame or menu bar. Form1 is 5550 x 5475 here
    // but 5640 x 6120 from the outside. An empty backColor means the design sets none, which is
    // not the same as black: the splash sets black explicitly.
    struct Expected {
        const char* form;
        const char* caption;
        double width, height, left, top;
        BorderStyle border;
        bool controlBox, minButton, maxButton, taskbar;
        std::optional<Rgb> backColor;
        const char* picture;
        const char* icon;
    };
    // clang-format off
    const Expected windows[] = {
        {"Splash", "Splash screen", 6105, 3630, 2265, 3120, BorderStyle::None,
         false, false, false, false, Rgb{0, 0, 0}, "", ""},
        {"Form1", "Velmora for Windows 95", 5550, 5475, 2310, 4530, BorderStyle::FixedDialog,
         true, true, false, true, std::nullopt, "form1.bmp", "velmora.bmp"},
        {"Form2", "Velmora result window", 5055, 2850, 7695, 990, BorderStyle::FixedDialog,
         true, false, false, false, std::nullopt, "form2.bmp", ""},
        {"about", "About Velmora...", 6750, 4590, 1155, 2400, BorderStyle::FixedDialog,
         true, false, false, false, Rgb{192, 192, 192}, "about.bmp", ""},
    };
    // clang-format on
    for (const Expected& e : windows) {
        SCOPED_TRACE(e.form);
        const FormDesign& d = designOf(e.form);
        // The form string both selects the design and is the expected name, so a wrong branch in
        // designOf shows up here first.
        EXPECT_EQ(d.name, e.form);
        EXPECT_EQ(d.caption, e.caption);
        // Sizes and places are whole numbers held in doubles, which represent them exactly, so
        // plain equality needs no tolerance.
        EXPECT_EQ(d.clientWidth, e.width);
        EXPECT_EQ(d.clientHeight, e.height);
        EXPECT_EQ(d.left, e.left);
        EXPECT_EQ(d.top, e.top);
        EXPECT_EQ(d.border, e.border);
        EXPECT_EQ(d.controlBox, e.controlBox);
        EXPECT_EQ(d.minButton, e.minButton);
        EXPECT_EQ(d.maxButton, e.maxButton);
        EXPECT_EQ(d.showInTaskbar, e.taskbar);
        // Two empty optionals are equal, and an empty one never equals a set one, so a colour
        // added to Form1 or Form2 fails as surely as a wrong colour in about.
        EXPECT_EQ(d.backColor, e.backColor);
        EXPECT_EQ(d.picture, e.picture);
        EXPECT_EQ(d.icon, e.icon);
    }
}

// Kind, container, place, size, caption and font of every control, in each window's row order.
TEST(WindowDesign, ControlsInRowOrder) {
    // The row's position in the table is part of what is expected. Container is the name of the
    // enclosing control, or empty for a control placed directly on the window. The caption is a
    // std::string because three of the about box's captions are read at run time.
    struct Expected {
        const char* form;
        const char* name;
        Kind kind;
        const char* container;
        double left, top, width, height;
        std::string caption;
        std::optional<Font> font;
    };
    // These are the fonts the rows share. Frame, small and button2 differ only in size, and small
    // and smallBold only in the third value, so take care to pick the right constant when adding a
    // row.
    const Font banner{"Zyme", 15.75, false, true};
    const Font frame{"Zyme", 14.25, false, true};
    const Font small{"Zyme", 9.75, false, true};
    const Font smallBold{"Zyme", 9.75, true, true};
    const Font wait{"Zyme", 15.75, true, true};
    const Font button2{"Zyme", 11.25, false, true};
    const Font title{"Zyme", 21.75, true, true};
    const Font credit{"Zyme", 12, false, true};
    const Font plea{"MS Sans Serif", 12, false, false};
    const Font contact{"MS Sans Serif", 12, true, false};
    const Font button3{"Zyme", 12, true, true};
    // Stands for a row whose design names no font, such as Form1's Drive1 or the about box's
    // Picture1. Giving such a row a font, even a common one, makes the comparison fail.
    const std::optional<Font> none;
    using K = Kind;
    // These three captions are taken from the design itself, so the table below checks every
    // property of their rows except the wording, which CreditAndContactLines covers. The positions
    // follow row order, not the label numbers: Label3 is row 2, Label2 row 3 and Label6 row 7. The
    // about design must have at least eight rows for these reads, and moving a row means changing
    // the positions too.
    const std::string about2 = designOf("about").controls[3].caption;
    const std::string about3 = designOf("about").controls[2].caption;
    const std::string about6 = designOf("about").controls[7].caption;
    // clang-format off
    const Expected controls[] = {
        {"Splash", "Image1", K::Image, "", 120, 120, 5865, 3375, "", none},

        {"Form1", "Picture1", K::PictureBox, "", 240, 120, 5055, 735, "", banner},
        {"Form1", "Frame1", K::Frame, "", 600, 960, 4335, 4455, "Velmora Command Box", frame},
        {"Form1", "Label2", K::Label, "Frame1", 3120, 360, 1215, 255, "Select a drive :", small},
        {"Form1", "Option1", K::OptionButton, "Frame1", 120, 480, 2775, 300,
         "Select type of files", smallBold},
        {"Form1", "Check1", K::CheckBox, "Frame1", 720, 840, 3495, 300, "Clean *.Bak Files", small},
        {"Form1", "Check2", K::CheckBox, "Frame1", 720, 1200, 3495, 300, "Clean *.Old Files", small},
        {"Form1", "Check3", K::CheckBox, "Frame1", 720, 1560, 3495, 300, "Clean *.Tmp Files", small},
        {"Form1", "Check4", K::CheckBox, "Frame1", 720, 1920, 3495, 300, "Clean *.~mp Files", small},
        {"Form1", "Check5", K::CheckBox, "Frame1", 720, 2280, 3495, 300, "Clean *.Gid Files", small},
        {"Form1", "Check6", K::CheckBox, "Frame1", 720, 2640, 3495, 300, "Clean Mscreate.Dir Files", small},
        {"Form1", "Check7", K::CheckBox, "Frame1", 720, 3000, 3495, 300, "Clean File_id.Diz Files", small},
        {"Form1", "Check8", K::CheckBox, "Frame1", 720, 3360, 3495, 300, "Clean Chklist.* Files", small},
        {"Form1", "Check9", K::CheckBox, "Frame1", 720, 3720, 3495, 300, "Clean *.Da0 Files", small},
        {"Form1", "Option2", K::OptionButton, "Frame1", 120, 4080, 2895, 300, "All type of files", smallBold},
        {"Form1", "Command1", K::CommandButton, "Frame1", 2760, 3600, 1455, 375, "Clean now !", small},
        {"Form1", "Drive1", K::DriveListBox, "Frame1", 3240, 720, 975, 315, "", none},
        {"Form1", "Frame2", K::Frame, "", 360, 2160, 4815, 1935, "Searching Files", frame},
        {"Form1", "Label1", K::Label, "Frame2", 1440, 720, 1875, 495, "Please Wait...", wait},
        {"Form1", "Label3", K::Label, "Frame2", 1755, 1560, 1305, 195, "Directory scanned", none},
        {"Form1", "Dir1", K::DirListBox, "", 2160, 840, 1215, 480, "", none},
        {"Form1", "File1", K::FileListBox, "", 3960, 840, 1215, 450, "", none},

        {"Form2", "Label1", K::Label, "", 240, 120, 4575, 255, "File(s) found :", small},
        {"Form2", "List1", K::ListBox, "", 240, 480, 4575, 1230, "", none},
        {"Form2", "Command2", K::CommandButton, "", 240, 1920, 2175, 495, "Return to main menu", button2},
        {"Form2", "Command1", K::CommandButton, "", 2640, 1920, 2175, 495,
         "Delete selected file(s)", button2},
        {"Form2", "Label2", K::Label, "", 0, 2520, 5055, 360, "   Total wasted size : ", small},

        {"about", "Picture1", K::PictureBox, "", 120, 120, 3060, 2310, "", none},
        {"about", "Label1", K::Label, "", 3240, 240, 3375, 675, "Velmora v1.2", title},
        {"about", "Label3", K::Label, "", 3750, 960, 2475, 360, about3, credit},
        {"about", "Label2", K::Label, "", 4230, 1320, 1635, 360, about2, credit},
        {"about", "Label4", K::Label, "", 3360, 1920, 3285, 360, "December 1996", credit},
        {"about", "Frame1", K::Frame, "", 0, 2520, 6735, 30, "", none},
        {"about", "Label5", K::Label, "", 120, 2760, 6495, 615,
         "If you like (or don't like) this freeware, if you report a bug, please send us a mail. "
         "That will be gladful for us.", plea},
        {"about", "Label6", K::Label, "", 120, 3480, 6495, 375, about6, contact},
        {"about", "Command1", K::CommandButton, "", 120, 3960, 6495, 495,
         "Let's come back to that great program...", button3},

    };
    // clang-format on
    std::string form;
    // Position of the next row to compare within the current window, not within the whole table.
    std::size_t index = 0;
    for (const Expected& e : controls) {
        SCOPED_TRACE(std::string(e.form) + "." + e.name);
        // A change of window restarts the count, and the empty start value makes the first entry
        // do so as well. The entries of one window must therefore stay together: a second group
        // for the same window would be compared from row 0 again. Form1's Frame1, for example, is
        // the third entry of the table but is compared with row 1 of Form1.
        if (form != e.form) form = e.form, index = 0;
        const auto& rows = designOf(e.form).controls;
        // A design with too few rows ends the test here, before the index could read past the end
        // of its list.
        ASSERT_LT(index, rows.size());
        // The index moves on even when the checks below fail, so one wrong property does not shift
        // the comparison of the rows after it. A row inserted or removed in the design does shift
        // them, and then every later row of that window may report a mismatch.
        const platform::ControlDesign& d = rows[index++];
        EXPECT_EQ(d.name, e.name);
        EXPECT_EQ(d.kind, e.kind);
        EXPECT_EQ(d.container, e.container);
        EXPECT_EQ(d.left, e.left);
        EXPECT_EQ(d.top, e.top);
        EXPECT_EQ(d.width, e.width);
        EXPECT_EQ(d.height, e.height);
        EXPECT_EQ(d.caption, e.caption);
        EXPECT_EQ(d.font, e.font);
    }
    // Beyond the controls there are only menus (Form1's).
    for (const char* name : {"Splash", "Form1", "Form2", "about"}) {
        // The loop above proves that each expected row is there, but would not notice extra rows
        // after the last one. Comparing the counts closes that gap: 1 control for Splash, 21 for
        // Form1, 5 for Form2 and 9 for about. Form1's 18 menu rows are left out of the count
        // because Form1Menus checks them.
        const auto& rows = designOf(name).controls;
        const auto controlRows =
            std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.kind != Kind::Menu; });
        // Counts the table's entries for this window. The name is turned into a std::string so
        // that the text is compared and not the two pointers.
        const auto expected = std::count_if(std::begin(controls), std::end(controls),
                                            [&](const Expected& e) { return std::string(e.form) == name; });
        EXPECT_EQ(controlRows, expected) << name;
    }
}

TEST(WindowDesign, Looks) {
    // BackColor and transparent are separate properties: a transparent label has no colour of its
    // own, while a command button has no colour and is not transparent either. Visible is the
    // design's start state, false for Frame2, Dir1 and File1.
    struct Expected {
        const char* form;
        const char* name;
        std::optional<Rgb> backColor;
        bool transparent;
        Alignment alignment;
        bool autoSize;
        BorderStyle border;
        bool wordWrap;
        bool visible;
        const char* picture;
    };
    // The one background colour that Form1's frames, option buttons and check boxes share with
    // Form2's two labels. The check box loop at the end of the test uses it too.
    const Rgb blue{181, 218, 251};
    const std::optional<Rgb> none;
    // Short names keep each row of the table on one line, with its columns aligned.
    const auto L = Alignment::Left;
    const auto C = Alignment::Center;
    const auto no = BorderStyle::None;
    const auto single = BorderStyle::FixedSingle;
    // clang-format off
    const Expected looks[] = {
        {"Splash", "Image1",  none, false, L, false, no,     false, true,  "splash.bmp"},
        {"Form1", "Picture1", none, false, L, false, single, false, true,  "banner.bmp"},
        {"Form1", "Frame1",   blue, false, L, false, single, false, true,  ""},
        {"Form1", "Label2",   none, true,  L, false, no,     false, true,  ""},
        {"Form1", "Option1",  blue, false, L, false, no,     false, true,  ""},
        {"Form1", "Check5",   blue, false, L, false, no,     false, true,  ""},
        {"Form1", "Option2",  blue, false, L, false, no,     false, true,  ""},
        {"Form1", "Command1", none, false, L, false, no,     false, true,  ""},
        {"Form1", "Frame2",   blue, false, L, false, single, false, false, ""},
        {"Form1", "Label1",   none, true,  C, true,  no,     false, true,  ""},
        {"Form1", "Label3",   none, true,  C, true,  no,     false, true,  ""},
        {"Form1", "Dir1",     none, false, L, false, no,     false, false, ""},
        {"Form1", "File1",    none, false, L, false, no,     false, false, ""},
        {"Form2", "Label1",   blue, false, L, false, no,     false, true,  ""},
        {"Form2", "Label2",   blue, false, L, false, single, false, true,  ""},
        {"about", "Picture1", none, false, L, true,  single, false, true,  "faces.bmp"},
        {"about", "Label1",   none, true,  L, false, no,     false, true,  ""},
        {"about", "Label3",   none, true,  C, true,  no,     false, true,  ""},
        {"about", "Label2",   none, true,  C, true,  no,     false, true,  ""},
        {"about", "Label4",   none, true,  C, false, no,     false, true,  ""},
        {"about", "Frame1",   none, false, L, false, single, false, true,  ""},
        {"about", "Label5",   none, true,  C, false, no,     true,  true,  ""},
        {"about", "Label6",   none, true,  C, false, no,     false, true,  ""},
    };
    // clang-format on
    for (const Expected& e : looks) {
        SCOPED_TRACE(std::string(e.form) + "." + e.name);
        // Rows are looked up by name here, so the order of this table does not matter and it need
        // not list every control. Order and completeness are the business of ControlsInRowOrder.
        const platform::ControlDesign* d = rowOf(designOf(e.form), e.name);
        // A missing row ends the test here, because the checks below read through the pointer.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->backColor, e.backColor);
        EXPECT_EQ(d->transparent, e.transparent);
        EXPECT_EQ(d->alignment, e.alignment);
        EXPECT_EQ(d->autoSize, e.autoSize);
        EXPECT_EQ(d->border, e.border);
        EXPECT_EQ(d->wordWrap, e.wordWrap);
        EXPECT_EQ(d->visible, e.visible);
        EXPECT_EQ(d->picture, e.picture);
    }
    // Every check box shares Check5's look and starts unticked.
    for (int k = 1; k <= 9; ++k) {
        // Builds the names Check1 to Check9, so the eight boxes that the table leaves out are
        // covered without a line each. Only colour, visibility and value are compared in this
        // loop; the other columns are checked for Check5 alone.
        const auto* d = rowOf(designOf("Form1"), "Check" + std::to_string(k));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->backColor, blue);
        EXPECT_TRUE(d->visible);
        EXPECT_EQ(d->value, 0);
    }
}

// Covers start values that have no column in the tables above. Lookups are by name, and the rows
// must exist because they are read without a null check.
TEST(WindowDesign, InitialStates) {
    const FormDesign& f1 = designOf("Form1");
    // One option of the pair must start chosen and the other not. The run-time test of the option
    // group relies on exactly this start state.
    EXPECT_EQ(rowOf(f1, "Option1")->value, 1);
    EXPECT_EQ(rowOf(f1, "Option2")->value, 0);
    // With both flags on, files marked hidden or system are listed as well as ordinary ones.
    EXPECT_TRUE(rowOf(f1, "File1")->hiddenFiles);
    EXPECT_TRUE(rowOf(f1, "File1")->systemFiles);
    const auto* list = rowOf(designOf("Form2"), "List1");
    EXPECT_TRUE(list->sorted);
    // Compared as an exact number and not as a yes or no, so a change to another nonzero mode
    // fails too.
    EXPECT_EQ(list->multiSelect, 1);
}

// Where two of Frame1's children overlap, the later row lies above: exactly Drive1 over Check1
// and Command1 over Check8 and Check9.
TEST(WindowDesign, StackingInFrame1) {
    const FormDesign& d = designOf("Form1");
    // Pairs are added in row order, lower row first, and the final comparison is sensitive to that
    // order.
    std::vector<std::pair<std::string, std::string>> overlaps;  // (lower, upper)
    for (std::size_t i = 0; i < d.controls.size(); ++i) {
        // Starting at i + 1 visits each pair once and never pairs a row with itself, so a is
        // always the earlier row and b the one above it.
        for (std::size_t j = i + 1; j < d.controls.size(); ++j) {
            const auto& a = d.controls[i];
            const auto& b = d.controls[j];
            // Both rows must lie directly in Frame1, so that their places are measured from the
            // same corner and can be compared as they stand.
            if (a.container != "Frame1" || b.container != "Frame1") continue;
            // Two rectangles are apart when one ends before the other begins, across or down. With
            // <=, edges that merely touch do not count as overlap. Check1 covers 720 to 4215
            // across and 840 to 1140 down, Drive1 covers 3240 to 4215 and 720 to 1035, so none of
            // the four tests holds and they overlap. Command1 starts at 3600 down and Check8 ends
            // at 3660, an overlap of 60.
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                               a.top + a.height <= b.top || b.top + b.height <= a.top;
            if (!apart) overlaps.emplace_back(a.name, b.name);
        }
    }
    // The whole list is compared, so a new overlap fails just as a lost one does. Moving or
    // resizing a control in Frame1 may call for a change here, and then its row order decides
    // which of the two is on top.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Check1", "Drive1"}, {"Check8", "Command1"}, {"Check9", "Command1"}};
    EXPECT_EQ(overlaps, expected);
}

// Returns the names of the controls that take part in the tab order, lowest tabIndex first. Only
// the relative order survives: gaps in the numbering do not show in the result.
std::vector<std::string> focusOrder(const FormDesign& d) {
    // Pointers are sorted instead of the rows, because row order is the stacking order and the
    // design is const. They stay valid only while the design does.
    std::vector<const platform::ControlDesign*> rows;
    for (const auto& r : d.controls) {
        // A negative index marks a row outside the tab order, as on Form1's menus, which carry -1.
        if (r.tabIndex >= 0) rows.push_back(&r);
    }
    // std::sort does not keep equal elements in their original order, so two rows with the same
    // index could come out either way. FocusOrder checks separately that no index is used twice.
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    std::vector<std::string> names;
    for (auto* r : rows) names.push_back(r->name);
    return names;
}

TEST(WindowDesign, FocusOrder) {
    // The full list also proves that nothing else has a tab index: a label or frame that gained
    // one would appear as an extra name. Focus does not follow the numbering of the boxes, since
    // Picture1 and Check7 come between Check4 and Check5.
    EXPECT_EQ(focusOrder(designOf("Form1")),
              (std::vector<std::string>{"Check1", "Check2", "Check3", "Check4", "Picture1", "Check7",
                                        "Check5", "Check6", "Check8", "Option1", "Option2", "Dir1", "File1",
                                        "Drive1", "Check9", "Command1"}));
    EXPECT_EQ(focusOrder(designOf("Form2")), (std::vector<std::string>{"List1", "Command1", "Command2"}));
    EXPECT_EQ(focusOrder(designOf("about")), (std::vector<std::string>{"Picture1", "Command1"}));
    EXPECT_TRUE(focusOrder(designOf("Splash")).empty());
    // No two controls share a place in the order.
    for (const char* name : {"Form1", "Form2", "about"}) {
        // Splash is left out because its order was just shown to be empty.
        std::vector<int> indices;
        for (const auto& r : designOf(name).controls) {
            if (r.tabIndex >= 0) indices.push_back(r.tabIndex);
        }
        // Sorting puts equal indices side by side, where adjacent_find can see them. Indices 2, 0,
        // 2 become 0, 2, 2 and the search stops at the first 2, while distinct indices give the
        // end iterator.
        std::sort(indices.begin(), indices.end());
        EXPECT_EQ(std::adjacent_find(indices.begin(), indices.end()), indices.end()) << name;
    }
}

TEST(WindowDesign, Form1Menus) {
    // Parent is the name of the menu an item belongs to, empty for the three on the menu bar.
    // Captions are compared with their ampersands, which mark the access key in a Windows menu,
    // and a caption of a single hyphen makes a separator line.
    struct Item {
        const char* name;
        const char* parent;
        const char* caption;
    };
    // clang-format off
    const std::vector<Item> expected{
        {"File", "", "&File"},
            {"File_Exit", "File", "&Exit"},
        {"Clean", "", "&Clean"},
            {"Clean_Bak", "Clean", "&1- *.BAK Files"},
            {"Clean_Old", "Clean", "&2- *.OLD Files"},
            {"Clean_Tmp", "Clean", "&3- *.TMP Files"},
            {"Clean_mp",  "Clean", "&4- *.~MP Files"},
            {"Clean_Gid", "Clean", "&5- *.GID Files"},
            {"Clean_Dir", "Clean", "&6- MSCREATE.DIR Files"},
            {"Clean_Diz", "Clean", "&7- FILE_ID.DIZ"},
            {"Clean_Chk", "Clean", "&8- CHKLIST.* Files"},
            {"Clean_da0", "Clean", "&9- *.DA0 Files"},
            {"sep",       "Clean", "-"},
            {"Clean_All", "Clean", "Select &all"},
        {"Help", "", "&?"},
            {"Help_read",  "Help", "&View README.TXT"},
            {"sep2",       "Help", "-"},
            {"Help_About", "Help", "&About..."},
    };
    // clang-format on
    std::vector<const platform::ControlDesign*> menus;
    // Keeps the menu rows in the order of the design, which is the order the expected list uses.
    for (const auto& r : designOf("Form1").controls) {
        if (r.kind == Kind::Menu) menus.push_back(&r);
    }
    // The loop indexes both lists with the same number, so their lengths must match before it
    // starts.
    ASSERT_EQ(menus.size(), expected.size());
    for (std::size_t i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i]->name, expected[i].name);
        EXPECT_EQ(menus[i]->container, expected[i].parent) << expected[i].name;
        EXPECT_EQ(menus[i]->caption, expected[i].caption) << expected[i].name;
        EXPECT_TRUE(menus[i]->visible);
        // Keeps menus out of focusOrder, which skips negative indices.
        EXPECT_EQ(menus[i]->tabIndex, -1);
    }
    // The menus come after every control, so no control lies above a menu's row in the stacking.
    const auto& rows = designOf("Form1").controls;
    // The search cannot come back empty-handed, because the size check above has already proved
    // that menu rows exist. Without that, the check below would pass on an empty range.
    const auto firstMenu =
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.kind == Kind::Menu; });
    // One control row after the first menu makes this false. ControlsInRowOrder depends on the
    // same rule, as it expects Form1's controls from row 0 onwards with no menus between them.
    EXPECT_TRUE(std::all_of(firstMenu, rows.end(), [](const auto& r) { return r.kind == Kind::Menu; }));
}

// The texts that are ours to write credit roles, not people, and give an address on an example domain.
TEST(WindowDesign, CreditAndContactLines) {
    // Only fragments are looked for, so the rest of each line may be reworded freely. These are
    // the captions that ControlsInRowOrder takes from the design unchecked.
    const FormDesign& d = designOf("about");
    EXPECT_NE(rowOf(d, "Label2")->caption.find("Velmora"), std::string::npos);
    EXPECT_NE(rowOf(d, "Label3")->caption.find("Velmora team"), std::string::npos);
    EXPECT_NE(rowOf(d, "Label6")->caption.find("@example.org"), std::string::npos);
}

class WindowAccessors : public ::testing::Test {
protected:
    // The order of these three members matters. The file system comes from the tree and the
    // harness takes a reference to it, and C++ builds members from top to bottom and destroys them
    // in reverse, so the harness goes first and never outlives what it uses.
    velmora::test::TempTree tree;
    std::shared_ptr<platform::files::LinuxFileSystem> fs = tree.fileSystem();
    velmora::test::Harness h{*fs};
};

// Each accessor reaches the row of its own name, so the Index enums follow the rows.
TEST_F(WindowAccessors, ReachTheirOwnRows) {
    // Loading the splash runs the start-up, which waits on a clock that nothing moves here.
    h.program.Splash.onLoad = nullptr;
    // All three windows belong to this fixture's own harness, so the handler removed from the
    // splash above stays in place for every other test.
    windows::Form1& f1 = h.program.Form1;
    windows::Form2& f2 = h.program.Form2;
    windows::About& ab = h.program.about;
    // clang-format off
    const std::vector<std::pair<platform::Control*, std::string>> reached{
        {&h.program.Splash.Image1(), "Image1"},
        {&f1.Picture1(), "Picture1"},  {&f1.Frame1(), "Frame1"},     {&f1.Label2(), "Label2"},
        {&f1.Option1(), "Option1"},    {&f1.Check1(), "Check1"},     {&f1.Check2(), "Check2"},
        {&f1.Check3(), "Check3"},      {&f1.Check4(), "Check4"},     {&f1.Check5(), "Check5"},
        {&f1.Check6(), "Check6"},      {&f1.Check7(), "Check7"},     {&f1.Check8(), "Check8"},
        {&f1.Check9(), "Check9"},      {&f1.Option2(), "Option2"},   {&f1.Command1(), "Command1"},
        {&f1.Drive1(), "Drive1"},      {&f1.Frame2(), "Frame2"},     {&f1.Label1(), "Label1"},
        {&f1.Label3(), "Label3"},      {&f1.Dir1(), "Dir1"},         {&f1.File1(), "File1"},
        {&f1.File_Exit(), "File_Exit"}, {&f1.Clean_All(), "Clean_All"}, {&f1.Help_read(), "Help_read"},
        {&f1.Help_About(), "Help_About"},
        {&f2.Label1(), "Label1"},      {&f2.List1(), "List1"},       {&f2.Command2(), "Command2"},
        {&f2.Command1(), "Command1"},  {&f2.Label2(), "Label2"},
        {&ab.Picture1(), "Picture1"},  {&ab.Label1(), "Label1"},     {&ab.Label3(), "Label3"},
        {&ab.Label2(), "Label2"},      {&ab.Label4(), "Label4"},     {&ab.Frame1(), "Frame1"},
        {&ab.Label5(), "Label5"},      {&ab.Label6(), "Label6"},     {&ab.Command1(), "Command1"},
    };
    // clang-format on
    for (const auto& [control, name] : reached) EXPECT_EQ(control->name(), name);

    // Listed in the order of the numbers that CleanItem takes, which start at 1 while the array
    // starts at 0. CleanItem(4) must therefore be cleanItems[3], Clean_mp.
    const char* cleanItems[] = {"Clean_Bak", "Clean_Old", "Clean_Tmp", "Clean_mp", "Clean_Gid",
                                "Clean_Dir", "Clean_Diz", "Clean_Chk", "Clean_da0"};
    for (int k = 1; k <= 9; ++k) {
        // The numbered accessors must run in step: box k and menu item k stand for the same file
        // pattern, as Check9 and Clean_da0 do for *.Da0. An order changed on one side only would
        // make a menu item act on the wrong box.
        EXPECT_EQ(f1.Check(k).name(), "Check" + std::to_string(k));
        EXPECT_EQ(f1.CleanItem(k).name(), cleanItems[k - 1]);
    }
    // Names alone would miss a row added without an accessor, so the number of controls is
    // compared with each class's own count. The braces make the compiler reject a constant that
    // does not fit std::size_t.
    EXPECT_EQ(f1.controls().size(), std::size_t{windows::Form1::kControlCount});
    EXPECT_EQ(f2.controls().size(), std::size_t{windows::Form2::kControlCount});
    EXPECT_EQ(ab.controls().size(), std::size_t{windows::About::kControlCount});
    EXPECT_EQ(h.program.Splash.controls().size(), 1u);
}

// Containers are wired from the rows: a control's frame is the control of that name.
TEST_F(WindowAccessors, ContainersAreTheNamedFrames) {
    windows::Form1& f1 = h.program.Form1;
    // Addresses are compared, not names, so the container must be the very control that the window
    // hands out and not a copy of it.
    EXPECT_EQ(f1.Check9().container(), &f1.Frame1());
    EXPECT_EQ(f1.Drive1().container(), &f1.Frame1());
    EXPECT_EQ(f1.Label3().container(), &f1.Frame2());
    // An empty container name in the row becomes a null pointer here: Dir1 sits directly on the
    // window.
    EXPECT_EQ(f1.Dir1().container(), nullptr);
    // Menus are wired by the same rule, with the parent menu as container. The parent is looked up
    // by name with find.
    EXPECT_EQ(f1.Help_About().container(), f1.find("Help"));
    EXPECT_EQ(f1.CleanItem(4).container(), f1.find("Clean"));
}

}  // namespace
