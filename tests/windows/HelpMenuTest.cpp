// The "?" menu and the pictures: the about box and both ways back from it, also over a running
// search; the read-me viewer's command line exactly as built, one viewer a click, and a message
// when none can be started; the banner and about-picture messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/forms/Runtime.h"
#include "tests/windows/MainWindowTesting.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

// Makes a directory of the test's tree the process's current directory while it lives.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::string& nativePath) {
        char old[PATH_MAX];
        if (::getcwd(old, sizeof old) != nullptr) old_ = old;
        EXPECT_EQ(::chdir(nativePath.c_str()), 0) << nativePath;
    }
    ~CurrentDirectory() {
        if (!old_.empty() && ::chdir(old_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << old_;
    }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::string old_;
};

class HelpMenuTest : public MainWindowTest {
protected:
    windows::About& about() { return h->program.about; }
    void openAbout() {
        h->user([&] { form1().Help_About().userClick(); });
    }
    void readMe() {
        h->user([&] { form1().Help_read().userClick(); });
    }

    void expectBackInForm1() {
        EXPECT_FALSE(about().isLoaded());
        EXPECT_TRUE(form1().enabled());
        EXPECT_TRUE(form1().visible());
    }
};

class WayBackTest : public HelpMenuTest, public ::testing::WithParamInterface<bool> {
protected:
    void goBack() {
        if (GetParam()) {
            h->user([&] { about().Command1().userClick(); });
        } else {
            h->user([&] { about().userClose(); });
        }
    }
};

TEST_P(WayBackTest, LeavesTheAboutBoxGoneAndForm1Usable) {
    ASSERT_TRUE(about().isLoaded());  // loaded hidden by the start-up
    openAbout();
    EXPECT_TRUE(about().visible());
    EXPECT_FALSE(form1().enabled());
    EXPECT_EQ(about().Label6().font().name, "Zyme");
    // A disabled Form1 takes nothing: no second opening, no banner.
    openAbout();
    h->user([&] { form1().Picture1().userClick(); });
    EXPECT_THAT(messages(), IsEmpty());

    goBack();
    expectBackInForm1();

    // Every later opening is a fresh box at its design values.
    openAbout();
    EXPECT_TRUE(about().visible());
    EXPECT_EQ(about().Label6().font().name, "MS Sans Serif");
    goBack();
    expectBackInForm1();
    EXPECT_THAT(messages(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, WayBackTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& p) {
    return std::string(p.param ? "Button" : "CloseBox");
});

// Opened during a search, the about box stays up while the search ends with the result window
// beside it; leaving the about box enables Form1 although the result window is still up.
TEST_F(HelpMenuTest, TheAboutBoxOpenedDuringASearchStandsBesideTheResultWindow) {
    c.file("a/a1/x.bak");
    c.file("b/z.bak");
    h->user([&] { form1().Check1().userClick(); });
    h->backend.queue([&] { form1().Help_About().userClick(); });
    h->user([&] { form1().Command1().userClick(); });

    EXPECT_TRUE(about().visible());
    EXPECT_TRUE(h->program.Form2.visible());
    EXPECT_FALSE(form1().enabled());
    EXPECT_THAT(Entries(h->program.Form2.List1()), ElementsAre(c.dos("a/a1/x.bak"), c.dos("b/z.bak")));

    h->user([&] { about().Command1().userClick(); });
    expectBackInForm1();
    EXPECT_TRUE(h->program.Form2.visible());
}

struct ReadMeCase {
    const char* name;
    const char* directory;  // in the tree; "" is the root of c:
    const char* commandLine;
};

class ReadMeTest : public HelpMenuTest, public ::testing::WithParamInterface<ReadMeCase> {};

// Built as it stands, from the current directory at the moment of the click: a root's "\" doubled
// before the name, blanks unquoted, README.TXT named whether it is there or not.
TEST_P(ReadMeTest, StartsTheViewerWithTheCommandLineAsBuilt) {
    c.dir(GetParam().directory);
    CurrentDirectory cwd(c.native(GetParam().directory));

    readMe();

    ASSERT_EQ(h->launcher.calls().size(), 1u);
    EXPECT_EQ(h->launcher.calls()[0].commandLine, GetParam().commandLine);
    EXPECT_EQ(h->launcher.calls()[0].windowStyle, 1);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_TRUE(form1().enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Directories, ReadMeTest,
    ::testing::Values(ReadMeCase{"Root", "", "NOTEPAD.EXE c:\\\\README.TXT"},
                      ReadMeCase{"Folder", "velmora", "NOTEPAD.EXE c:\\velmora\\README.TXT"},
                      ReadMeCase{"Blanks", "my docs/read me",
                                 "NOTEPAD.EXE c:\\my docs\\read me\\README.TXT"}),
    [](const ::testing::TestParamInfo<ReadMeCase>& p) { return std::string(p.param.name); });

TEST_F(HelpMenuTest, EachClickStartsAnotherViewerInTheDirectoryOfTheMoment) {
    c.dir("one");
    c.dir("two");
    {
        CurrentDirectory cwd(c.native("one"));
        readMe();
    }
    {
        CurrentDirectory cwd(c.native("two"));
        readMe();
        readMe();
    }
    ASSERT_EQ(h->launcher.calls().size(), 3u);
    EXPECT_EQ(h->launcher.calls()[0].commandLine, "NOTEPAD.EXE c:\\one\\README.TXT");
    EXPECT_EQ(h->launcher.calls()[1].commandLine, "NOTEPAD.EXE c:\\two\\README.TXT");
    EXPECT_EQ(h->launcher.calls()[2].commandLine, "NOTEPAD.EXE c:\\two\\README.TXT");
}

// A viewer that cannot be started, or a current directory that lies on no drive, is said in a
// message box; the program goes on.
TEST_F(HelpMenuTest, AViewerThatCannotBeStartedIsReportedAndTheProgramGoesOn) {
    const auto cannotStart = FieldsAre("The text viewer could not be started, so README.TXT can't be shown.",
                                       48, "View README.TXT");
    {
        CurrentDirectory cwd(c.root());
        h->launcher.fail = true;
        readMe();
    }
    EXPECT_THAT(messages(), ElementsAre(cannotStart));
    EXPECT_EQ(h->launcher.calls().size(), 1u);

    h->backend.clearMessages();
    h->launcher.fail = false;
    {
        CurrentDirectory cwd(d.root() + "/..");  // on no drive of this program
        readMe();
    }
    EXPECT_THAT(messages(), ElementsAre(cannotStart));
    EXPECT_EQ(h->launcher.calls().size(), 1u);
    EXPECT_FALSE(h->ended());
    EXPECT_TRUE(form1().enabled());
    EXPECT_TRUE(form1().visible());
}

TEST_F(HelpMenuTest, ThePicturesAnswerWithTheirMessages) {
    h->user([&] { form1().Picture1().userClick(); });
    openAbout();
    h->user([&] { about().Picture1().userClick(); });
    EXPECT_THAT(
        messages(),
        ElementsAre(
            FieldsAre("Not only it's safe but it makes Windows be clean !", 0, "Velmora for Windows 95"),
            FieldsAre("Hey, don't click on our faces !!!", 48, "Are you frightenin' me ???")));
    EXPECT_TRUE(about().visible());
    EXPECT_FALSE(form1().enabled());
}

// The banner answers during a search; the search stands still under the message and then goes on.
TEST_F(HelpMenuTest, TheBannerDuringASearchHoldsItUntilClosed) {
    c.file("a/a1/x.bak");
    c.file("b/z.bak");
    std::string scannedAtMessage;
    h->backend.responder = [&](const platform::headless::MessageBoxCall&) {
        scannedAtMessage = form1().Frame2().visible() ? form1().Label3().caption() : "";
        return platform::vbOK;
    };
    h->user([&] { form1().Check1().userClick(); });
    h->backend.queue([&] { form1().Picture1().userClick(); });
    h->user([&] { form1().Command1().userClick(); });

    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(scannedAtMessage, c.dos("a/a1"));
    EXPECT_TRUE(h->program.Form2.visible());
    EXPECT_THAT(Entries(h->program.Form2.List1()), ElementsAre(c.dos("a/a1/x.bak"), c.dos("b/z.bak")));
}

}  // namespace
}  // namespace velmora::test
