// The quit confirmation: every way of closing the main window and the Exit item ask the same
// question with No as the default; No changes nothing, Yes says goodbye and stops the program at
// once, in the steady state, inside a search and inside the start-up's second wait.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/forms/Form.h"
#include "platform/forms/Runtime.h"
#include "tests/windows/MainWindowTesting.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

const char* const kQuestion = "Do you really wanna quit Velmora ?";
const char* const kFarewell = "Thanks for using Velmora. See ya...";
const char* const kExitTitle = "Exit Velmora";
const char* const kFarewellTitle = "So you decided to quit uh ???";

enum class Way { ExitItem, CloseBox, TaskList, ShutDown };

struct QuitCase {
    const char* name;
    Way way;
    int answer;
};

class QuitConfirmationTest : public MainWindowTest {
protected:
    // As the user or the system asks: the Exit item, or a close of Form1 with its unload mode.
    std::function<void()> quit(Way way) {
        switch (way) {
            case Way::ExitItem:
                return [this] { form1().File_Exit().userClick(); };
            case Way::CloseBox:
                return [this] { form1().userClose(platform::vbFormControlMenu); };
            case Way::TaskList:
                return [this] { form1().userClose(platform::vbAppTaskManager); };
            case Way::ShutDown:
                return [this] { form1().userClose(platform::vbAppWindows); };
        }
        return {};
    }

    void expectAskedOnly() { EXPECT_THAT(messages(), ElementsAre(FieldsAre(kQuestion, 292, kExitTitle))); }
    void expectFarewell() {
        EXPECT_THAT(messages(), ElementsAre(FieldsAre(kQuestion, 292, kExitTitle),
                                            FieldsAre(kFarewell, 0, kFarewellTitle)));
        EXPECT_TRUE(h->ended());
    }

    // A tree whose walk yields after "a" and before "b".
    void makeTwoBranches() {
        c.file("r.bak");
        c.file("a/a1/x.bak");
        c.file("b/z.bak");
    }
};

class EveryWayTest : public QuitConfirmationTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(EveryWayTest, AsksTheSameQuestion) {
    pickDrive("d:");
    h->user([&] { form1().Check2().userClick(); });
    const SelectionState before = SelectionState::of(form1());
    h->backend.answer({GetParam().answer});

    h->user(quit(GetParam().way));

    if (GetParam().answer == platform::vbYes) {
        expectFarewell();
        return;
    }
    expectAskedOnly();
    EXPECT_FALSE(h->ended());
    EXPECT_TRUE(form1().isLoaded());
    EXPECT_TRUE(form1().visible());
    EXPECT_TRUE(form1().enabled());
    EXPECT_TRUE(form1().Frame1().visible());
    EXPECT_FALSE(form1().Frame2().visible());
    EXPECT_EQ(form1().Drive1().drive(), fs_->resolveDrive("d:"));
    EXPECT_EQ(SelectionState::of(form1()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, EveryWayTest,
                         ::testing::Values(QuitCase{"ExitNo", Way::ExitItem, platform::vbNo},
                                           QuitCase{"ExitYes", Way::ExitItem, platform::vbYes},
                                           QuitCase{"CloseBoxNo", Way::CloseBox, platform::vbNo},
                                           QuitCase{"CloseBoxYes", Way::CloseBox, platform::vbYes},
                                           QuitCase{"TaskListNo", Way::TaskList, platform::vbNo},
                                           QuitCase{"ShutDownNo", Way::ShutDown, platform::vbNo},
                                           QuitCase{"ShutDownYes", Way::ShutDown, platform::vbYes}),
                         [](const ::testing::TestParamInfo<QuitCase>& p) {
                             return std::string(p.param.name);
                         });

// Enter takes the default button, which is No: the program goes on.
TEST_F(QuitConfirmationTest, TheDefaultAnswerKeepsTheProgram) {
    h->backend.responder = [](const platform::headless::MessageBoxCall& m) {
        return (m.style & platform::vbDefaultButton2) != 0 ? platform::vbNo : platform::vbYes;
    };
    h->user(quit(Way::CloseBox));
    h->user(quit(Way::ExitItem));
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_FALSE(h->ended());
    EXPECT_TRUE(h->ready());
}

class DuringASearchTest : public QuitConfirmationTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(DuringASearchTest, NoGoesOnAndYesEndsWithoutAResult) {
    makeTwoBranches();
    h->user([&] { form1().Check1().userClick(); });
    h->backend.answer({GetParam().answer});
    h->backend.queue(quit(GetParam().way));  // runs when the walk has finished "a"

    h->user([&] { form1().Command1().userClick(); });

    const auto entries = Entries(h->program.Form2.List1());
    if (GetParam().answer == platform::vbYes) {
        expectFarewell();
        EXPECT_FALSE(h->program.Form2.visible());
        EXPECT_THAT(entries, ::testing::Not(::testing::Contains(c.dos("b/z.bak"))));
        return;
    }
    expectAskedOnly();
    EXPECT_TRUE(h->program.Form2.visible());
    EXPECT_FALSE(form1().enabled());
    EXPECT_THAT(entries, ElementsAre(c.dos("a/a1/x.bak"), c.dos("b/z.bak"), c.dos("r.bak")));
}

INSTANTIATE_TEST_SUITE_P(Cases, DuringASearchTest,
                         ::testing::Values(QuitCase{"ExitNo", Way::ExitItem, platform::vbNo},
                                           QuitCase{"ExitYes", Way::ExitItem, platform::vbYes},
                                           QuitCase{"CloseBoxNo", Way::CloseBox, platform::vbNo},
                                           QuitCase{"CloseBoxYes", Way::CloseBox, platform::vbYes}),
                         [](const ::testing::TestParamInfo<QuitCase>& p) {
                             return std::string(p.param.name);
                         });

// Form1 is shown under the splash during the second wait and takes the Exit item there.
class DuringStartUpTest : public QuitConfirmationTest, public ::testing::WithParamInterface<int> {};

TEST_P(DuringStartUpTest, YesEndsTheStartUpWithTheSplash) {
    h.reset();
    h = std::make_unique<Harness>(*fs_);
    bool asked = false;
    h->backend.onDoEvents = [&] {
        if (!asked && h->program.Splash.isLoaded() && form1().isLoaded() && form1().visible()) {
            asked = true;
            form1().File_Exit().userClick();
        }
    };
    h->backend.answer({GetParam()});

    h->start();

    ASSERT_TRUE(asked);
    if (GetParam() == platform::vbYes) {
        expectFarewell();
        EXPECT_TRUE(h->program.Splash.isLoaded());
        EXPECT_FALSE(h->ready());
    } else {
        expectAskedOnly();
        EXPECT_TRUE(h->ready());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, DuringStartUpTest, ::testing::Values(platform::vbNo, platform::vbYes),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return std::string(p.param == platform::vbYes ? "Yes" : "No");
                         });

// With the about box up Form1 is disabled: its close box and menu do not answer, but a close by
// the system still asks. Yes ends at once: the about box's QueryUnload, which would enable Form1,
// never runs.
TEST_F(QuitConfirmationTest, ASystemCloseBehindTheAboutBoxAsksAndEndsAtOnce) {
    h->user([&] { form1().Help_About().userClick(); });
    ASSERT_FALSE(form1().enabled());
    h->user(quit(Way::CloseBox));
    h->user(quit(Way::ExitItem));
    EXPECT_TRUE(messages().empty());

    h->backend.answer({platform::vbNo});
    h->user([&] { form1().unload(platform::vbAppWindows); });
    expectAskedOnly();
    EXPECT_TRUE(form1().isLoaded());
    EXPECT_TRUE(h->program.about.visible());

    h->backend.clearMessages();
    h->backend.answer({platform::vbYes});
    h->user([&] { form1().unload(platform::vbAppWindows); });
    expectFarewell();
    EXPECT_FALSE(form1().enabled());
    EXPECT_TRUE(h->program.about.isLoaded());
}

}  // namespace
}  // namespace velmora::test
