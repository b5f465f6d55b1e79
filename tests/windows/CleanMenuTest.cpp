// The Clean menu and the all-types option: the numbered items only ever tick, "Select all" is the
// user's choice of Option2, the all-types question's No puts everything back and its Yes locks the
// selection and searches for all nine types; asked during a search, Yes starts no second one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Runtime.h"
#include "search/FileTypes.h"
#include "tests/windows/MainWindowTesting.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

const char* const kQuestion = "You have selected 'All type of files'. Continue ?";
const char* const kRunning =
    "A search is already running. Wait for its result, then choose 'All type of files' again.";

class CleanMenuTest : public MainWindowTest {
protected:
    // One file of each type, at the root and below, and some that no type takes.
    std::vector<std::string> makeOneOfEachType() {
        const std::vector<std::string> found{"a.bak",          "sub/b.OLD",  "c.tmp",
                                             "sub/deep/d.~mp", "e.gid",      "sub/mscreate.dir",
                                             "file_id.diz",    "chklist.ms", "f.da0"};
        for (const auto& name : found) c.file(name, 10);
        c.file("keep.txt");
        c.file("sub/~dfsave.tmp");
        c.file("bak");
        std::vector<std::string> dos;
        for (const auto& name : found) dos.push_back(c.dos(name));
        return dos;
    }

    // A clean request for `k` left through the result window's close box: box and item k ticked
    // and disabled, the rest as the reset left it.
    void cleanRequestThenClose(int k) {
        h->user([&] { form1().Check(k).userClick(); });
        h->user([&] { form1().Command1().userClick(); });
        ASSERT_TRUE(h->program.Form2.visible());
        h->user([&] { h->program.Form2.userClose(); });
        ASSERT_TRUE(form1().enabled());
    }

    std::vector<std::string> result() { return Entries(h->program.Form2.List1()); }
};

TEST_F(CleanMenuTest, ANumberedItemTicksItsOwnBoxAndNeverUnticks) {
    c.file("x.bak");
    h->user([&] { form1().Check(4).userClick(); });  // already ticked by the mouse
    for (int k = 1; k <= 9; ++k) {
        SelectionState expected = SelectionState::of(form1());
        expected.ticks[static_cast<std::size_t>(k - 1)] = 1;
        for (int times = 0; times < 3; ++times) h->user([&] { form1().CleanItem(k).userClick(); });
        EXPECT_EQ(SelectionState::of(form1()), expected) << "item " << k;
    }
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_FALSE(h->program.Form2.visible());
    EXPECT_TRUE(form1().Frame1().visible());
    EXPECT_EQ(form1().Drive1().drive(), fs_->resolveDrive("c:"));
}

// Option2 by the mouse and "Select all" from the menu give the same question and outcomes.
class AllTypesQuestionTest : public CleanMenuTest, public ::testing::WithParamInterface<bool> {
protected:
    void chooseAllTypes(int answer) {
        h->backend.answer({answer});
        if (GetParam()) {
            h->user([&] { form1().Clean_All().userClick(); });
        } else {
            h->user([&] { form1().Option2().userClick(); });
        }
    }
};

TEST_P(AllTypesQuestionTest, NoPutsOption1BackAndChangesNothingElse) {
    makeOneOfEachType();
    cleanRequestThenClose(2);
    h->user([&] { form1().CleanItem(5).userClick(); });
    const SelectionState before = SelectionState::of(form1());
    h->backend.clearMessages();

    chooseAllTypes(platform::vbNo);

    EXPECT_THAT(messages(), ElementsAre(FieldsAre(kQuestion, 68, "All type of files")));
    EXPECT_EQ(SelectionState::of(form1()), before);
    EXPECT_FALSE(h->program.Form2.visible());
    EXPECT_TRUE(form1().enabled());
    // "Clean now !" works from those ticks: the disabled *.old box still counts.
    h->user([&] { form1().Command1().userClick(); });
    EXPECT_THAT(result(), ElementsAre(c.dos("e.gid"), c.dos("sub/b.OLD")));
}

TEST_P(AllTypesQuestionTest, YesLocksTheSelectionAndSearchesForAllNineTypes) {
    const std::vector<std::string> all = makeOneOfEachType();
    cleanRequestThenClose(2);
    h->backend.clearMessages();

    chooseAllTypes(platform::vbYes);

    EXPECT_THAT(messages(), ElementsAre(FieldsAre(kQuestion, 68, "All type of files")));
    EXPECT_EQ(SelectionState::of(form1()), SelectionState::allTypes());
    EXPECT_TRUE(form1().Option2().enabled());
    EXPECT_TRUE(form1().Clean_All().enabled());
    EXPECT_EQ(form1().File1().pattern(), search::kAllTypesPatternList);
    EXPECT_TRUE(h->program.Form2.visible());
    EXPECT_FALSE(form1().enabled());
    EXPECT_THAT(result(), UnorderedElementsAreArray(all));

    // The same files as a clean request with all nine boxes ticked.
    const std::vector<std::string> allTypesResult = result();
    h->user([&] { h->program.Form2.Command2().userClick(); });
    ASSERT_EQ(SelectionState::of(form1()), SelectionState::reset());
    for (int k = 1; k <= 9; ++k) h->user([&] { form1().Check(k).userClick(); });
    h->user([&] { form1().Command1().userClick(); });
    EXPECT_EQ(result(), allTypesResult);
}

INSTANTIATE_TEST_SUITE_P(Ways, AllTypesQuestionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return std::string(p.param ? "SelectAll" : "Option2");
                         });

// After an all-types search left by the deletion the lock stays; "Select all" then raises nothing,
// and the handler run in that state with No chooses Option1 but leaves it disabled.
TEST_F(CleanMenuTest, TheLockStaysUntilTheNextReset) {
    c.file("gone.bak");
    h->backend.answer({platform::vbYes});
    h->user([&] { form1().Clean_All().userClick(); });
    h->user([&] { h->program.Form2.Command1().userClick(); });
    ASSERT_TRUE(form1().enabled());
    EXPECT_FALSE(c.exists("gone.bak"));
    EXPECT_EQ(SelectionState::of(form1()), SelectionState::allTypes());
    h->backend.clearMessages();

    h->user([&] { form1().Clean_All().userClick(); });
    EXPECT_THAT(messages(), IsEmpty());

    h->backend.answer({platform::vbNo});
    h->user([&] { form1().Option2_Click(); });
    SelectionState expected = SelectionState::allTypes();
    expected.option1Chosen = true;
    expected.option2Chosen = false;
    EXPECT_EQ(SelectionState::of(form1()), expected);
}

// "Select all" during the search of a clean request: the question comes over the running search;
// No and Yes both leave that search to finish with its own result, once. Yes says why no second
// search starts. A numbered item chosen meanwhile ticks its hidden box for a later request.
class SecondSearchTest : public CleanMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(SecondSearchTest, TheRunningSearchFinishesUndisturbed) {
    c.file("r.bak");
    c.file("a/x.bak");
    c.file("a/a1/y.tmp");
    c.file("b/z.bak");
    c.file("b/w.tmp");
    std::vector<bool> searching;
    h->backend.responder = [&](const platform::headless::MessageBoxCall& m) {
        searching.push_back(form1().Frame2().visible());
        return m.prompt == kQuestion ? GetParam() : platform::vbOK;
    };
    h->user([&] { form1().Check1().userClick(); });
    // These run inside the walk, one per directory finished.
    h->backend.queue([&] { form1().Clean_All().userClick(); });
    h->backend.queue([&] { form1().CleanItem(3).userClick(); });
    h->user([&] { form1().Command1().userClick(); });

    if (GetParam() == platform::vbYes) {
        EXPECT_THAT(messages(), ElementsAre(FieldsAre(kQuestion, 68, "All type of files"),
                                            FieldsAre(kRunning, 48, "All type of files")));
    } else {
        EXPECT_THAT(messages(), ElementsAre(FieldsAre(kQuestion, 68, "All type of files")));
    }
    EXPECT_THAT(searching, ::testing::Each(true));
    EXPECT_TRUE(h->program.Form2.visible());
    EXPECT_FALSE(form1().enabled());
    EXPECT_EQ(form1().File1().pattern(), "*.bak");
    EXPECT_THAT(result(), ElementsAre(c.dos("a/x.bak"), c.dos("b/z.bak"), c.dos("r.bak")));
    EXPECT_EQ(h->program.Form2.List1().selectedCount(), 3);

    SelectionState expected;
    expected.ticks[0] = 1;
    expected.boxEnabled[0] = false;
    expected.itemEnabled[0] = false;
    expected.ticks[2] = 1;
    EXPECT_EQ(SelectionState::of(form1()), expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, SecondSearchTest, ::testing::Values(platform::vbNo, platform::vbYes),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return std::string(p.param == platform::vbYes ? "Yes" : "No");
                         });

}  // namespace
}  // namespace velmora::test
