// The font set-up's 28 faces after the start-up, and what a later load of each window brings back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/forms/Design.h"
#include "tests/harness/Harness.h"
#include "tests/support/TempTree.h"

namespace {

using platform::Font;

// Each test gets its own temporary tree and a program that has been through its whole start-up. A
// failed assertion in SetUp keeps the test body from running, so the tests can take a ready
// program for granted.
class FontSetUp : public ::testing::Test {
protected:
    void SetUp() override {
        h.start();
        ASSERT_TRUE(h.ready());
    }

    platform::Form& window(const std::string& name) {
        if (name == "Form1") return h.program.Form1;
        if (name == "Form2") return h.program.Form2;
        return h.program.about;
    }
    // The load must leave a window that is already loaded as it is: the table expects Zyme on
    // about's Label6, and a fresh load from the design would give MS Sans Serif.
    const platform::Control& control(const std::string& form, const std::string& name) {
        platform::Form& w = window(form);
        w.load();
        const platform::Control* c = w.find(name);
        EXPECT_NE(c, nullptr) << form << "." << name;
        return *c;
    }

    // The order of these members matters: fs comes from tree and h is built on *fs. Destruction
    // runs in reverse, so the harness goes before the file system it was given.
    velmora::test::TempTree tree;
    std::shared_ptr<platform::files::LinuxFileSystem> fs = tree.fileSystem();
    velmora::test::Harness h{*fs};
};

// Only the face changes; size, weight and slant stay as designed (Label3 keeps the default's).
TEST_F(FontSetUp, SetsTheFacesOfTheTwentyEightControls) {
    struct Expected {
        const char* form;
        const char* control;
        Font font;
    };
    // clang-format off
    const Expected faces[] = {
        {"Form1", "Frame1",   {"Zyme", 14.25, false, true}},
        {"Form1", "Option1",  {"Zyme", 9.75, true, true}},
        {"Form1", "Label2",   {"Zyme", 9.75, false, true}},
        {"Form1", "Check1",   {"Zyme", 9.75, false, true}},
        {"Form1", "Check2",   {"Zyme", 9.75, false, true}},
        {"Form1", "Check3",   {"Zyme", 9.75, false, true}},
        {"Form1", "Check4",   {"Zyme", 9.75, false, true}},
        {"Form1", "Check5",   {"Zyme", 9.75, false, true}},
        {"Form1", "Check6",   {"Zyme", 9.75, false, true}},
        {"Form1", "Check7",   {"Zyme", 9.75, false, true}},
        {"Form1", "Check8",   {"Zyme", 9.75, false, true}},
        {"Form1", "Check9",   {"Zyme", 9.75, false, true}},
        {"Form1", "Option2",  {"Zyme", 9.75, true, true}},
        {"Form1", "Command1", {"Zyme", 9.75, false, true}},
        {"Form1", "Frame2",   {"Zyme", 14.25, false, true}},
        {"Form1", "Label3",   {"MS Sans Serif", platform::kDefaultFont.size, false, false}},
        {"Form1", "Label1",   {"Zyme", 15.75, true, true}},
        {"Form2", "Label1",   {"Zyme", 9.75, false, true}},
        {"Form2", "Command1", {"Zyme", 11.25, false, true}},
        {"Form2", "Command2", {"Zyme", 11.25, false, true}},
        {"Form2", "Label2",   {"Zyme", 9.75, false, true}},
        {"about", "Label1",   {"Zyme", 21.75, true, true}},
        {"about", "Label2",   {"Zyme", 12, false, true}},
        {"about", "Label3",   {"Zyme", 12, false, true}},
        {"about", "Label4",   {"Zyme", 12, false, true}},
        {"about", "Label5",   {"MS Sans Serif", 12, false, false}},
        {"about", "Label6",   {"Zyme", 12, true, false}},
        {"about", "Command1", {"Zyme", 12, true, true}},
    };
    // clang-format on
    for (const Expected& e : faces) {
        const platform::Control& c = control(e.form, e.control);
        EXPECT_EQ(c.font(), e.font) << e.form << "." << e.control;
        // Equality alone might not show that the set-up reached a control: Form1's Label3 is
        // expected at the default size, so its own font has to be checked separately.
        EXPECT_TRUE(c.hasOwnFont()) << e.form << "." << e.control;
    }
    // The controls it leaves alone keep their design fonts: Form1's banner and lists, Form2's list.
    EXPECT_EQ(control("Form1", "Picture1").font(), (Font{"Zyme", 15.75, false, true}));
    EXPECT_FALSE(control("Form1", "Drive1").hasOwnFont());
    EXPECT_FALSE(control("Form2", "List1").hasOwnFont());
    EXPECT_FALSE(control("about", "Picture1").hasOwnFont());
}

// The about box opened first shows the instance the set-up loaded; every later opening loads it
// again from the design.
TEST_F(FontSetUp, TheContactLineIsZymeAtTheFirstOpeningOnly) {
    windows::Form1& f1 = h.program.Form1;
    windows::About& about = h.program.about;
    h.user([&] { f1.Help_About().userClick(); });
    ASSERT_TRUE(about.visible());
    EXPECT_EQ(about.Label6().font(), (Font{"Zyme", 12, true, false}));
    h.user([&] { about.Command1().userClick(); });
    // Closing has to unload the window, not just hide it; a hidden instance would keep the
    // set-up's faces and the loop below would see Zyme again.
    ASSERT_FALSE(about.isLoaded());

    // The second opening shows the first reload, the third that a reload gives the same result
    // each time.
    for (int opening = 2; opening <= 3; ++opening) {
        h.user([&] { f1.Help_About().userClick(); });
        ASSERT_TRUE(about.visible());
        // Label6 tells the two apart because its design face differs from the one the set-up gave
        // it; Label1 is Zyme either way.
        EXPECT_EQ(about.Label6().font(), (Font{"MS Sans Serif", 12, true, false})) << opening;
        EXPECT_EQ(about.Label1().font(), (Font{"Zyme", 21.75, true, true})) << opening;
        h.user([&] { about.Command1().userClick(); });
    }
}

// Form2's design faces equal what the set-up gave it, so a reload changes nothing in view.
TEST_F(FontSetUp, Form2LooksTheSameAfterAReload) {
    windows::Form2& f2 = h.program.Form2;
    // Copied by value while the instance from the start-up is still loaded, so the comparison does
    // not depend on controls that the unload discards.
    const Font label1 = f2.Label1().font();
    const Font command1 = f2.Command1().font();
    // If the unload were refused, the checks below would compare the same instance with itself and
    // prove nothing.
    ASSERT_TRUE(f2.unload());
    // Touching the control loads Form2 again, so no explicit load is needed here.
    EXPECT_EQ(f2.Label1().font(), label1);
    EXPECT_EQ(f2.Command1().font(), command1);
    // Two empty face names would also compare equal, so this makes sure there is a real face
    // behind the match.
    EXPECT_FALSE(f2.Label1().font().name.empty());
}

}  // namespace
