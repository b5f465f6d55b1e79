// The form run time's own rules, on a small window of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Runtime.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

using namespace platform;

// Stands in for both the file system and the launcher that the run time needs, so the tests touch
// no disk. The answers are constants: one drive, every directory an empty listing under the path
// asked for, every file 0 bytes long, and deletions that do nothing.
class NoFiles : public files::FileSystem, public files::ProgramLauncher {
public:
    const std::vector<files::Drive>& drives() const override { return drives_; }
    std::string initialDrive() const override { return "c: [/]"; }
    std::string initialDirectory() const override { return "c:\\"; }
    std::string resolveDrive(std::string_view) const override { return "c: [/]"; }
    void probeDrive(std::string_view) override {}
    std::string resolveDirectory(std::string_view written, std::string_view) const override {
        return std::string(written);
    }
    std::shared_ptr<const files::Listing> readDirectory(const std::string& path) override {
        auto l = std::make_shared<files::Listing>();
        l->path = path;
        return l;
    }
    std::int64_t fileLen(const std::string&) override { return 0; }
    void setAttrNormal(const std::string&) override {}
    void kill(const std::string&) override {}
    std::string curDir() const override { return "c:\\"; }
    long shell(const std::string&, int) override { return 1; }

private:
    std::vector<files::Drive> drives_{{'c', "c: [/]", "/", false}};
};

// The position of an entry in controls is the index TestForm passes to control<>(), so a control
// inserted in the middle shifts every accessor after it. Option3 names no container and so stands
// outside the group in Frame1; that lets both it and Option1 start out chosen. The static keeps
// the design alive for every form built from it.
const FormDesign& testDesign() {
    static const FormDesign design{
        .name = "Test",
        .caption = "Test window",
        .clientWidth = 3001,
        .clientHeight = 2000,
        .left = 10,
        .top = 20,
        .controls =
            {
                {.kind = Kind::Frame, .name = "Frame1", .caption = "Box"},
                {.kind = Kind::OptionButton, .name = "Option1", .container = "Frame1", .value = 1},
                {.kind = Kind::OptionButton, .name = "Option2", .container = "Frame1"},
                {.kind = Kind::CheckBox, .name = "Check1", .container = "Frame1", .caption = "Tick"},
                {.kind = Kind::CommandButton, .name = "Command1", .container = "Frame1"},
                {.kind = Kind::OptionButton, .name = "Option3", .value = 1},
                {.kind = Kind::ListBox, .name = "List1", .sorted = true, .multiSelect = 1},
                {.kind = Kind::Menu, .name = "File", .caption = "&File"},
                {.kind = Kind::Menu, .name = "File_Go", .container = "File", .caption = "&Go"},
                {.kind = Kind::Menu, .name = "sep", .container = "File", .caption = "-"},
            },
    };
    return design;
}

// Gives the controls of testDesign() typed accessors by index, and writes the events that reach a
// handler to log in the order they ran.
class TestForm : public Form {
public:
    explicit TestForm(Runtime& rt) : Form(rt, testDesign()) {}
    Frame& Frame1() { return control<Frame>(0); }
    OptionButton& Option1() { return control<OptionButton>(1); }
    OptionButton& Option2() { return control<OptionButton>(2); }
    CheckBox& Check1() { return control<CheckBox>(3); }
    CommandButton& Command1() { return control<CommandButton>(4); }
    OptionButton& Option3() { return control<OptionButton>(5); }
    ListBox& List1() { return control<ListBox>(6); }
    Menu& FileMenu() { return control<Menu>(7); }
    Menu& File_Go() { return control<Menu>(8); }

    std::vector<std::string> log;

protected:
    // Check1, Option3 and List1 get no handler, so they leave nothing in log and tests must look
    // at their state instead.
    void bindEvents() override {
        Option1().onClick = [this] { log.push_back("Option1_Click"); };
        Option2().onClick = [this] { log.push_back("Option2_Click"); };
        Command1().onClick = [this] { log.push_back("Command1_Click"); };
        File_Go().onClick = [this] { log.push_back("File_Go_Click"); };
    }
};

// The order of the members matters: rt is built from files and backend, and form from rt, so each
// must come after what it uses; destruction then runs the other way round. The one NoFiles object
// is passed twice, as file system and as launcher.
struct Fixture : ::testing::Test {
    NoFiles files;
    headless::HeadlessBackend backend;
    Runtime rt{backend, files, files};
    TestForm form{rt};
};

TEST_F(Fixture, TouchingAControlLoadsTheWindowAndRunsLoadFirst) {
    std::vector<std::string> seen;
    // Records the state as seen from inside Load: the window must already count as loaded while
    // its handler runs.
    form.onLoad = [&] { seen.push_back(form.isLoaded() ? "loaded" : "not loaded"); };
    EXPECT_FALSE(form.isLoaded());
    // Setting a value is enough to load the window, but does not show it.
    form.Check1().setValue(1);
    ASSERT_EQ(seen, std::vector<std::string>{"loaded"});
    EXPECT_FALSE(form.visible());
    form.Check1().setValue(0);
    EXPECT_EQ(seen.size(), 1u);  // Load runs once per load
}

TEST_F(Fixture, ShowFromInsideLoadIsVisibleBeforeLoadReturns) {
    bool visibleInLoad = false;
    form.onLoad = [&] {
        form.show();
        visibleInLoad = form.visible();
    };
    form.show();
    EXPECT_TRUE(visibleInLoad);
}

// Changes a value, a font, a caption and a position, and expects each to return to the design: top
// goes from 20 to 5 and back to 20, and Check1, whose design gives no value, returns to 0.
TEST_F(Fixture, UnloadBringsBackTheDesignOnTheNextLoad) {
    form.Check1().setValue(1);
    form.Check1().setFontName("Zyme");
    form.Frame1().setCaption("changed");
    form.setTop(5);
    ASSERT_TRUE(form.unload());
    // Asked before the controls are, since using a control can load the window again.
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.Check1().value(), 0);
    EXPECT_EQ(form.Check1().font().name, "MS Sans Serif");
    EXPECT_FALSE(form.Check1().hasOwnFont());
    EXPECT_EQ(form.Frame1().caption(), "Box");
    EXPECT_EQ(form.top(), 20);
}

TEST_F(Fixture, QueryUnloadCanCancelAndACloseDuringTheCloseDoesNothing) {
    int queries = 0;
    // Starts as true, so that the false expected at the end can only come from the nested
    // unload().
    bool inner = true;
    form.onQueryUnload = [&](int& cancel, int mode) {
        ++queries;
        EXPECT_EQ(mode, vbFormCode);
        inner = form.unload();  // already closing: no second QueryUnload, no failure
        // The first query sets cancel to 1, so unload() returns false and the window stays loaded
        // and visible; the second sets 0 and the window goes. Two queries in all show that the
        // nested calls raised none.
        cancel = queries == 1 ? 1 : 0;
    };
    form.show();
    EXPECT_FALSE(form.unload());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(form.unload());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(queries, 2);
    EXPECT_FALSE(inner);
}

TEST_F(Fixture, OptionButtonsOfOneContainerFormAGroup) {
    // Option1 is chosen by the design, so this one call both chooses Option2 and clears Option1.
    // The clearing raises no Click, which is why the log below starts with Option2_Click alone.
    form.Option2().setValue(true);
    EXPECT_FALSE(form.Option1().value());
    EXPECT_TRUE(form.Option2().value());
    EXPECT_TRUE(form.Option3().value());  // another container: untouched
    form.Option2().setValue(true);        // already chosen: no second Click
    form.Option1().setValue(true);
    EXPECT_EQ(form.log, (std::vector<std::string>{"Option2_Click", "Option1_Click"}));
    form.Option1().setValue(false);  // unchoosing raises nothing
    EXPECT_EQ(form.log.size(), 2u);
}

TEST_F(Fixture, CheckBoxTakesCodeWhileDisabledAndRefusesOtherValues) {
    // Being disabled keeps out the user, not the code: the value still changes. The value 2 is
    // refused with an Error all the same.
    form.Check1().setEnabled(false);
    form.Check1().setValue(1);
    EXPECT_EQ(form.Check1().value(), 1);
    EXPECT_THROW(form.Check1().setValue(2), Error);
}

// Command1 is clicked three times and File_Go twice, but one click of each gets through. Hiding or
// disabling Frame1 stops the controls inside it, although they are themselves visible and enabled.
// File_Go hangs under the File menu, not the frame, so it is stopped only once that menu is
// disabled.
TEST_F(Fixture, InputReachesOnlyShownEnabledControlsButMenusPassHiddenFrames) {
    form.show();
    form.Command1().userClick();
    form.Frame1().setVisible(false);
    form.Command1().userClick();
    form.Check1().userClick();
    form.File_Go().userClick();
    EXPECT_EQ(form.Check1().value(), 0);
    form.Frame1().setVisible(true);
    form.Frame1().setEnabled(false);
    form.Command1().userClick();
    form.Frame1().setEnabled(true);
    form.FileMenu().setEnabled(false);
    form.File_Go().userClick();
    EXPECT_EQ(form.log, (std::vector<std::string>{"Command1_Click", "File_Go_Click"}));
}

// The same close request is made twice: ignored while the window is disabled, and obeyed once it
// is enabled again.
TEST_F(Fixture, ADisabledWindowRefusesControlsMenusAndCloseBox) {
    form.show();
    form.setEnabled(false);
    form.Command1().userClick();
    form.File_Go().userClick();
    form.Option2().userClick();
    form.userClose();
    EXPECT_TRUE(form.log.empty());
    EXPECT_TRUE(form.isLoaded());
    form.setEnabled(true);
    form.userClose();
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(Fixture, AHiddenWindowTakesNoInput) {
    // load() without show() leaves the window loaded but not visible, so the click is dropped for
    // that reason and not because nothing is loaded.
    form.load();
    form.Command1().userClick();
    EXPECT_TRUE(form.log.empty());
}

TEST_F(Fixture, AFailureInAUserEventGoesToAMessageBoxAndTheProgramGoesOn) {
    form.show();
    // Takes the place of the logging handler. The Error must not leave userClick(), or it would
    // end the test here; it has to arrive as exactly one critical message box.
    form.Command1().onClick = [] { throw Error(kFileNotFound, "File not found"); };
    form.Command1().userClick();
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_NE(backend.messages()[0].prompt.find("File not found"), std::string::npos);
    EXPECT_EQ(backend.messages()[0].style, vbCritical);
}

TEST_F(Fixture, AHandlerThatUnloadsItsOwnWindowRunsToItsEnd) {
    bool after = false;
    form.show();
    // The handler uses its captures after unload() has returned, so unloading must not destroy the
    // function that is still running.
    form.Command1().onClick = [&] {
        form.unload();
        after = true;
    };
    form.Command1().userClick();
    EXPECT_TRUE(after);
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(Fixture, OuterSizeAddsTheFrameCaptionAndMenuBar) {
    // The border counts twice each way: 3001 + 90 = 3091 wide, and 2000 + 90 + 270 + 285 = 2645
    // high. The menu bar is part of the sum because the design has menus.
    EXPECT_EQ(form.width(), 3001 + 2 * 45);
    EXPECT_EQ(form.height(), 2000 + 2 * 45 + 270 + 285);
}

TEST(ListBoxOrder, SortedCaseInsensitivelyWithTiesByBytes) {
    // In each pair the first text must sort before the second and not the other way round. "ABC"
    // and "abc" are equal but for case, so the bytes decide and the capital comes first. "_"
    // (0x5F) before "Z" (0x5A) holds only if letters are compared as lower case, where z is 0x7A.
    const std::vector<std::pair<std::string, std::string>> before = {
        {"a", "B"},     {"B", "c"},        {"ABC", "abc"}, {"abc", "abd"}, {"ab", "abc"},
        {"c:\\A\\x", "c:\\a\\y"}, {"c:\\a", "c:\\a\\b"}, {"_", "Z"}, {"x\xC3", "x\xE9"},
    };
    for (const auto& [a, b] : before) {
        EXPECT_TRUE(ListBox::before(a, b)) << a << " < " << b;
        EXPECT_FALSE(ListBox::before(b, a)) << b << " !< " << a;
    }
    // A text never comes before itself, as a strict ordering for the standard sorting and
    // searching algorithms requires.
    EXPECT_FALSE(ListBox::before("same", "same"));
}

TEST_F(Fixture, ListBoxKeepsOrderAcrossInterleavedAddsAndReads) {
    ListBox& list = form.List1();
    for (const char* s : {"delta", "Alpha", "charlie"}) list.addItem(s);
    // Reading between two rounds of adding makes the list be in order already here, and again
    // after more entries arrive.
    EXPECT_EQ(list.list(0), "Alpha");
    list.setSelected(0, true);
    for (const char* s : {"bravo", "ALPHA", "echo"}) list.addItem(s);
    std::vector<std::string> got;
    for (int i = 0; i < list.listCount(); ++i) got.push_back(list.list(i));
    EXPECT_EQ(got, (std::vector<std::string>{"ALPHA", "Alpha", "bravo", "charlie", "delta", "echo"}));
    // Alpha was selected at index 0; ALPHA then sorted in front of it, so the selection must now
    // be found at index 1.
    EXPECT_TRUE(list.selected(1));  // the selection travels with its entry
    EXPECT_EQ(list.selectedCount(), 1);
    EXPECT_THROW((void)list.list(6), Error);
}

TEST_F(Fixture, ListBoxHoldsAtMost32767Entries) {
    ListBox& list = form.List1();
    // Fills the list to its limit, with indexes 0 to 32766. One more entry is refused with an
    // Error and leaves the count as it was.
    for (int i = 0; i < ListBox::kMaxEntries; ++i) list.addItem(std::to_string(i));
    EXPECT_THROW(list.addItem("one more"), Error);
    EXPECT_EQ(list.listCount(), 32767);
    list.setSelected(32766, true);
    EXPECT_TRUE(list.selected(32766));
    list.clear();
    EXPECT_EQ(list.listCount(), 0);
}

TEST_F(Fixture, MultiSelectClickTogglesOneEntryAndLeavesTheOthers) {
    form.show();
    ListBox& list = form.List1();
    for (const char* s : {"a", "b", "c"}) list.addItem(s);
    list.setSelected(0, true);
    list.setSelected(2, true);
    // Entries 0 and 2 start selected: the first toggle clears 2, the second selects 1, and 0 is
    // left alone. The last toggle, on the disabled list, must not clear 0.
    list.userToggle(2);
    list.userToggle(1);
    EXPECT_TRUE(list.selected(0));
    EXPECT_TRUE(list.selected(1));
    EXPECT_FALSE(list.selected(2));
    list.setEnabled(false);
    list.userToggle(0);
    EXPECT_TRUE(list.selected(0));
}

}  // namespace
