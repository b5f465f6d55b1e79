// The run time's rules as the program's own windows live them: centring in each Load, loading on
// first touch, unloading back to the design, the option group, hidden frames and disabled windows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Runtime.h"
#include "tests/harness/Harness.h"
#include "tests/support/TempTree.h"

namespace {

using velmora::test::Harness;

class ProgramWindows : public ::testing::Test {
protected:
    // Declared in order of dependence: the harness refers to the file system made from the tree,
    // so it must be built last and destroyed first.
    velmora::test::TempTree tree;
    std::shared_ptr<platform::files::LinuxFileSystem> fs = tree.fileSystem();
    Harness h{*fs};

    // The loaded window's top and left, as its Load left them.
    static bool centred(platform::Form& form) {
        // Uses the outer size, frame included. Halving a double of this size is exact, so == is
        // enough and half a twip is kept. The values mean something only once Load has run, so
        // callers load the window first.
        platform::Runtime& rt = form.runtime();
        return form.top() == (rt.screenHeight() - form.height()) / 2 &&
               form.left() == (rt.screenWidth() - form.width()) / 2;
    }
};

TEST_F(ProgramWindows, LoadCentresOnTheScreenByARealDivision) {
    // The flags are written out by hand so that a switch to whole-number division is noticed.
    // Form1 on a screen 12001 wide has left (12001 - 5640) / 2 = 3180.5, while Form2 has (12001 -
    // 5145) / 2 = 3428, with no half.
    struct Case {
        const char* form;
        double screenWidth, screenHeight;
        bool halfTop, halfLeft;  // the result ends in half a twip
        bool offScreen;          // larger than the screen: negative top and left
    };
    // Outer sizes: Form1 5640 x 6120 (menu bar included), Form2 5145 x 3210, about 6840 x 4950.
    const Case cases[] = {
        {"Form1", 12001, 9000, false, true, false}, {"Form2", 12001, 9001, true, false, false},
        {"about", 12001, 9001, true, true, false},  {"Form1", 3000, 2000, false, false, true},
        {"Form2", 4000, 1001, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " on " + std::to_string(c.screenWidth));
        // Each case gets its own harness, because the screen size must be set before the window's
        // Load reads it. The fixture's harness is not used here, only its file system.
        Harness run(*fs);
        run.backend.setScreen(c.screenWidth, c.screenHeight);
        // The three windows are of different classes, so each branch is cast to the common base to
        // give the conditional a single type.
        platform::Form& form =
            std::string(c.form) == "Form1"   ? static_cast<platform::Form&>(run.program.Form1)
            : std::string(c.form) == "Form2" ? static_cast<platform::Form&>(run.program.Form2)
                                             : static_cast<platform::Form&>(run.program.about);
        form.load();
        EXPECT_DOUBLE_EQ(form.top(), (c.screenHeight - form.height()) / 2);
        EXPECT_DOUBLE_EQ(form.left(), (c.screenWidth - form.width()) / 2);
        double whole = 0;
        // modf gives the fractional part with the sign of its argument, so comparing with zero
        // also works off screen: Form2 at (1001 - 3210) / 2 = -1104.5 yields -0.5. The whole part
        // is not needed.
        EXPECT_EQ(std::modf(form.top(), &whole) != 0.0, c.halfTop);
        EXPECT_EQ(std::modf(form.left(), &whole) != 0.0, c.halfLeft);
        // A window larger than the screen is not moved to the corner but sticks out equally on
        // both sides. Form1 on 3000 x 2000 has top -2060 and left -1320, so its bottom edge lies
        // at 4060.
        if (c.offScreen) {
            EXPECT_LT(form.top(), 0);
            EXPECT_LT(form.left(), 0);
            EXPECT_GT(form.top() + form.height(), c.screenHeight);
            EXPECT_GT(form.left() + form.width(), c.screenWidth);
        }
        // Loading alone does not show a window.
        EXPECT_FALSE(form.visible());
    }
}

TEST_F(ProgramWindows, OuterSizeAddsTheFrameAndForm1sMenuBar) {
    windows::Form1& f1 = h.program.Form1;
    windows::Form2& f2 = h.program.Form2;
    EXPECT_GT(f2.width(), f2.clientWidth());
    EXPECT_GT(f2.height(), f2.clientHeight());
    // Both windows have the same border style, so the frame adds the same width to each, 90 twips
    // by the sizes given above. In height Form2 gains 360 and Form1 645, the difference being the
    // menu bar. Comparing the two keeps these numbers out of the test.
    EXPECT_EQ(f1.width() - f1.clientWidth(), f2.width() - f2.clientWidth());
    EXPECT_GT(f1.height() - f1.clientHeight(), f2.height() - f2.clientHeight());
}

TEST_F(ProgramWindows, TouchingAControlOfAnUnloadedWindowLoadsItAndRunsLoadFirst) {
    std::vector<std::string> log;
    windows::Form2& f2 = h.program.Form2;
    // The original handler is copied before it is replaced, and the copy is captured by value.
    // Calling f2.onLoad from inside the new handler would call itself without end.
    const auto centre = f2.onLoad;
    f2.onLoad = [&, centre] {
        log.push_back("Load");
        centre();
    };
    ASSERT_FALSE(f2.isLoaded());
    // First touch of the window. Load has to finish before the item is added, which the order of
    // the log and the count of 1 below both show.
    f2.List1().addItem("c:\\old.bak");
    log.push_back("touched");
    EXPECT_EQ(log, (std::vector<std::string>{"Load", "touched"}));
    EXPECT_TRUE(f2.isLoaded());
    EXPECT_FALSE(f2.visible());
    EXPECT_TRUE(centred(f2));
    EXPECT_EQ(f2.List1().listCount(), 1);
    // Touching it again while loaded loads nothing.
    f2.Label2().setCaption("x");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ProgramWindows, UnloadBringsBackTheDesignValuesAndFonts) {
    h.start();
    ASSERT_TRUE(h.ready());
    windows::Form2& f2 = h.program.Form2;
    // Changes one property of each sort, contents, enabling, caption, font and place, so that
    // anything surviving the unload is noticed.
    f2.List1().addItem("c:\\b.tmp");
    f2.List1().addItem("c:\\a.bak");
    f2.List1().setSelected(0, true);
    f2.List1().setEnabled(false);
    f2.Label2().setCaption("   Total wasted size : 12 bytes");
    f2.Command1().setEnabled(false);
    f2.Label1().setFontName("Courier");
    f2.show();
    f2.setTop(0);  // the user moved it
    f2.setLeft(0);
    // True means that the window agreed to go. A refused unload would leave the changed values in
    // place and make the checks below pointless.
    ASSERT_TRUE(f2.unload());
    EXPECT_FALSE(f2.isLoaded());

    // Touching List1 loads the window again, so the values from here on are those of a freshly
    // loaded one. That is also why it is centred once more at the end, although it was moved to 0,
    // 0.
    EXPECT_EQ(f2.List1().listCount(), 0);
    EXPECT_TRUE(f2.List1().enabled());
    EXPECT_EQ(f2.Label2().caption(), "   Total wasted size : ");
    EXPECT_TRUE(f2.Command1().enabled());
    EXPECT_EQ(f2.Label1().font(), (platform::Font{"Zyme", 9.75, false, true}));
    EXPECT_FALSE(f2.visible());
    EXPECT_TRUE(centred(f2));
}

TEST_F(ProgramWindows, Option1AndOption2AreOneGroup) {
    h.start();
    ASSERT_TRUE(h.ready());
    windows::Form1& f1 = h.program.Form1;
    // The start state must be known, otherwise the change seen during the click would prove
    // nothing.
    ASSERT_TRUE(f1.Option1().value());
    ASSERT_FALSE(f1.Option2().value());
    // While Option2's confirmation is up, choosing it has already unchosen Option1.
    bool option1DuringClick = true;
    // Both start with the opposite of what is expected, so a responder that never ran would fail
    // the checks below.
    bool option2DuringClick = false;
    // Runs while the message box is up, that is, inside Option2's click handler and before its
    // answer is known. It is the only point where the state between the click and the answer can
    // be seen.
    h.backend.responder = [&](const platform::headless::MessageBoxCall&) {
        option1DuringClick = f1.Option1().value();
        option2DuringClick = f1.Option2().value();
        return platform::vbNo;
    };
    h.user([&] { f1.Option2().userClick(); });
    ASSERT_EQ(h.backend.messages().size(), 1u);
    EXPECT_FALSE(option1DuringClick);
    EXPECT_TRUE(option2DuringClick);
    // No: Option1 is chosen again, which unchooses Option2.
    EXPECT_TRUE(f1.Option1().value());
    EXPECT_FALSE(f1.Option2().value());
}

TEST_F(ProgramWindows, AHiddenFrameTakesNoClicksButTheMenusStillWork) {
    h.start();
    ASSERT_TRUE(h.ready());
    windows::Form1& f1 = h.program.Form1;
    f1.Frame1().setVisible(false);  // as while a search runs
    h.user([&] { f1.Check1().userClick(); });
    h.user([&] { f1.Command1().userClick(); });
    // Neither click got through: the box is still unticked, and Command1 raised no message.
    EXPECT_EQ(f1.Check1().value(), 0);
    EXPECT_TRUE(h.backend.messages().empty());

    // The menu item changes the box from code, which works even though the box itself cannot be
    // clicked while its frame is hidden.
    h.user([&] { f1.CleanItem(1).userClick(); });
    EXPECT_EQ(f1.Check1().value(), 1);
    // The banner lies outside the frame and still answers.
    h.user([&] { f1.Picture1().userClick(); });
    // One message in all, since the clicks on the hidden controls were shown to add none.
    EXPECT_EQ(h.backend.messages().size(), 1u);
}

TEST_F(ProgramWindows, ADisabledWindowRefusesControlsMenusAndItsCloseBox) {
    h.start();
    ASSERT_TRUE(h.ready());
    windows::Form1& f1 = h.program.Form1;
    f1.setEnabled(false);
    h.user([&] { f1.Check2().userClick(); });
    h.user([&] { f1.CleanItem(3).userClick(); });
    h.user([&] { f1.Picture1().userClick(); });
    h.user([&] { f1.Help_About().userClick(); });
    h.user([&] { f1.userClose(); });
    // Check3 is the box behind CleanItem(3), so its value shows whether the menu click got
    // through.
    EXPECT_EQ(f1.Check2().value(), 0);
    EXPECT_EQ(f1.Check3().value(), 0);
    EXPECT_FALSE(h.program.about.visible());
    EXPECT_TRUE(h.backend.messages().empty());  // neither the banner's message nor the quit question
    EXPECT_TRUE(f1.isLoaded());
    EXPECT_FALSE(h.ended());

    // Enabled again, the close box asks.
    f1.setEnabled(true);
    // The answer has to be No: with Yes the program would end, and the last check could not find
    // the window loaded.
    h.backend.answer({platform::vbNo});
    h.user([&] { f1.userClose(); });
    EXPECT_EQ(h.backend.messages().size(), 1u);
    EXPECT_TRUE(f1.isLoaded());
}

}  // namespace
