// Leaving the result window: the deletion of the selected files on a real tree with its two
// messages, the return with the selection reset, the close box, and the order of the closing steps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/forms/Runtime.h"
#include "tests/search/SearchScenario.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

const Box kKilled{"Selected Files have been correctly killed.", platform::vbInformation,
                  "Report of delete selected files"};
const Box kFailed{"An error occured while killing files. One of the selected files may be in use.",
                  platform::vbCritical, "Report of delete selected files"};

// After "Clean now !" with *.bak and *.tmp ticked.
const char* const kAfterRequest =
    "Option1 chosen enabled | Option2 - | ticked X.X...... | boxes -+-++++++ | items -+-++++++ | "
    "Command1 enabled";
// After "All type of files" answered Yes.
const char* const kAfterAllTypes =
    "Option1 - disabled | Option2 chosen | ticked XXXXXXXXX | boxes --------- | items --------- | "
    "Command1 disabled";

class ResultWindowTest : public SearchScenario {
protected:
    static constexpr const char* kFive[] = {"1.bak", "2.bak", "3.bak", "4.bak", "5.bak"};

    void deleteSelected() {
        harness.user([this] { form2().Command1().userClick(); });
    }
    void expectBackAtTheMainWindow() {
        EXPECT_FALSE(form2().isLoaded());
        EXPECT_TRUE(form1().enabled());
        EXPECT_TRUE(form1().visible());
    }
    // 1.bak ... 5.bak in the root.
    void makeFive() {
        for (const char* name : kFive) tree.file(name);
    }
    // Which of the five are still on disk: "12345" with "-" for each one gone.
    std::string fiveLeft() {
        std::string left;
        for (const char* name : kFive) left += tree.exists(name) ? name[0] : '-';
        return left;
    }
    mode_t mode(const std::string& relative) {
        struct stat st {};
        EXPECT_EQ(::lstat(tree.native(relative).c_str(), &st), 0);
        return st.st_mode;
    }
};

TEST_F(ResultWindowTest, DeletesEverySelectedFileReadOnlyAndHiddenOnesIncluded) {
    tree.file("a.bak", 10);
    tree.file("ro.bak", 20);
    ASSERT_EQ(::chmod(tree.native("ro.bak").c_str(), 0444), 0);
    tree.file(".hidden.tmp", 30);
    tree.file("d/e/x.bak", 40);
    tree.file("keep.txt", 50);
    clean({1, 3});
    ASSERT_THAT(entries(), ElementsAre("c:\\.hidden.tmp", "c:\\a.bak", "c:\\d\\e\\x.bak", "c:\\ro.bak"));

    // While the message is up, the window behind it still lists every entry, the deleted ones too.
    std::vector<std::string> listedDuringMessage;
    harness.backend.responder = [&](const platform::headless::MessageBoxCall&) {
        listedDuringMessage = entries();
        return platform::vbOK;
    };
    deleteSelected();

    EXPECT_THAT(boxes(), ElementsAre(kKilled));
    EXPECT_EQ(listedDuringMessage.size(), 4u);
    EXPECT_FALSE(tree.exists("a.bak"));
    EXPECT_FALSE(tree.exists("ro.bak"));
    EXPECT_FALSE(tree.exists(".hidden.tmp"));
    EXPECT_FALSE(tree.exists("d/e/x.bak"));
    EXPECT_TRUE(tree.exists("d/e"));
    EXPECT_TRUE(tree.exists("keep.txt"));
    expectBackAtTheMainWindow();
    EXPECT_EQ(selectionState(), kAfterRequest);
}

TEST_F(ResultWindowTest, NothingSelectedTouchesNoFileAndStillReportsSuccess) {
    tree.file("a.bak");
    tree.file("b/c.tmp");
    clean({1, 3});
    harness.user([this] {
        for (int i = 0; i < form2().List1().listCount(); ++i) form2().List1().userToggle(i);
    });
    ASSERT_THAT(selections(), ElementsAre(false, false));
    deleteSelected();

    EXPECT_THAT(boxes(), ElementsAre(kKilled));
    EXPECT_TRUE(tree.exists("a.bak"));
    EXPECT_TRUE(tree.exists("b/c.tmp"));
    expectBackAtTheMainWindow();
}

TEST_F(ResultWindowTest, UnselectedEntriesBetweenSelectedOnesAreKept) {
    makeFive();
    clean({1});
    harness.user([this] {
        form2().List1().userToggle(1);
        form2().List1().userToggle(3);
    });
    deleteSelected();

    EXPECT_THAT(boxes(), ElementsAre(kKilled));
    EXPECT_EQ(fiveLeft(), "-2-4-");
}

// The first file that cannot be handled ends the deletion: the files before it are gone, it and
// the ones after it stay, and nothing is tried again.
TEST_F(ResultWindowTest, FirstFailureEndsTheDeletion) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        const char* left;
        bool attributesReset;  // the failing file's attribute reset went through before its delete failed
    };
    const Case cases[] = {
        {"third file in use",
         [this] { files.failPath(Operation::kill, dos("3.bak"), platform::kPermissionDenied); }, "--345",
         true},
        {"third file removed after the search", [this] { tree.remove("3.bak"); }, "---45", false},
        {"third file on a write-protected medium",
         [this] { files.failPath(Operation::setAttrNormal, dos("3.bak"), platform::kPermissionDenied); },
         "--345", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFive();
        ASSERT_EQ(::chmod(tree.native("3.bak").c_str(), 0444), 0);
        files.clearFaults();
        harness.backend.clearMessages();
        clean({1});
        ASSERT_EQ(entries().size(), 5u);
        c.fault();
        const int killsBefore = files.calls(Operation::kill);
        deleteSelected();

        EXPECT_THAT(boxes(), ElementsAre(kFailed));
        EXPECT_EQ(fiveLeft(), c.left);
        EXPECT_EQ(files.calls(Operation::kill) - killsBefore, c.attributesReset ? 3 : 2);
        if (tree.exists("3.bak")) {
            EXPECT_EQ((mode("3.bak") & S_IWUSR) != 0, c.attributesReset);
        }
        expectBackAtTheMainWindow();
        EXPECT_EQ(
            selectionState(),
            "Option1 chosen enabled | Option2 - | ticked X........ | boxes -++++++++ | items -++++++++ | "
            "Command1 enabled");
        for (const char* name : {"3.bak", "4.bak", "5.bak"}) tree.remove(name);
    }
}

TEST_F(ResultWindowTest, NoFileFoundLeavesOnlyTheReturnAndTheClose) {
    tree.file("notes.txt");
    const std::function<void()> waysOut[] = {
        [this] { form2().Command2().userClick(); },
        [this] { form2().userClose(); },
    };
    for (const auto& leave : waysOut) {
        clean({1});
        ASSERT_THAT(entries(), ElementsAre("No file found"));
        harness.user([this] {
            form2().Command1().userClick();
            form2().List1().userToggle(0);
        });
        EXPECT_TRUE(form2().visible());
        EXPECT_THAT(selections(), ElementsAre(false));
        harness.user(leave);
        EXPECT_TRUE(boxes().empty());
        EXPECT_TRUE(tree.exists("notes.txt"));
        expectBackAtTheMainWindow();
    }
}

enum class Way { Delete, Return, Close };

struct WayOut {
    const char* name;
    bool allTypes;  // the search came from "All type of files" instead of "Clean now !"
    Way way;
    std::vector<Box> messages;
    bool filesKept;
    std::string selection;
    int entriesAtUnload;  // what List1 still held when the window went
};

class WayOutTest : public SearchScenario, public ::testing::WithParamInterface<WayOut> {};

// Only the return resets the selection; each way out leaves Form2 unloaded and Form1 enabled and
// shown; only the deletion touches a file.
TEST_P(WayOutTest, LeavesTheSelectionAsItsWayOutSays) {
    const WayOut& param = GetParam();
    tree.file("a.bak");
    tree.file("d/b.tmp");
    if (param.allTypes) {
        harness.backend.answer({platform::vbYes});
        harness.user([this] { form1().Option2().userClick(); });
    } else {
        clean({1, 3});
    }
    ASSERT_TRUE(form2().visible());
    harness.backend.clearMessages();
    // Form1 is enabled before Form2 goes; the buttons clear the list first, the close does not.
    int unloads = 0;
    bool form1EnabledAtUnload = false;
    int entriesAtUnload = -1;
    auto queryUnload = form2().onQueryUnload;
    form2().onQueryUnload = [&, queryUnload](int& cancel, int mode) {
        queryUnload(cancel, mode);
        ++unloads;
        form1EnabledAtUnload = form1().enabled();
        entriesAtUnload = form2().List1().listCount();
    };
    harness.user([this, &param] {
        switch (param.way) {
            case Way::Delete:
                form2().Command1().userClick();
                break;
            case Way::Return:
                form2().Command2().userClick();
                break;
            case Way::Close:
                form2().userClose();
                break;
        }
    });

    EXPECT_EQ(boxes(), param.messages);
    EXPECT_EQ(tree.exists("a.bak"), param.filesKept);
    EXPECT_EQ(tree.exists("d/b.tmp"), param.filesKept);
    EXPECT_FALSE(form2().isLoaded());
    EXPECT_TRUE(form1().enabled());
    EXPECT_TRUE(form1().visible());
    EXPECT_EQ(selectionState(), param.selection);
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(form1EnabledAtUnload);
    EXPECT_EQ(entriesAtUnload, param.entriesAtUnload);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WayOutTest,
    ::testing::Values(WayOut{"DeleteAfterRequest", false, Way::Delete, {kKilled}, false, kAfterRequest, 0},
                      WayOut{"ReturnAfterRequest", false, Way::Return, {}, true, kIdleSelection, 0},
                      WayOut{"CloseAfterRequest", false, Way::Close, {}, true, kAfterRequest, 2},
                      WayOut{"DeleteAfterAllTypes", true, Way::Delete, {kKilled}, false, kAfterAllTypes, 0},
                      WayOut{"ReturnAfterAllTypes", true, Way::Return, {}, true, kIdleSelection, 0},
                      WayOut{"CloseAfterAllTypes", true, Way::Close, {}, true, kAfterAllTypes, 2}),
    [](const ::testing::TestParamInfo<WayOut>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmora::test
