// "Clean now !": the pattern list it searches with, taken from the ticked boxes in file-type order,
// what it disables, and the message when nothing is ticked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/forms/Runtime.h"
#include "tests/search/SearchScenario.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

class CleanRequestTest : public SearchScenario {};

TEST_F(CleanRequestTest, NothingTickedOnlySaysSoAndChangesNothing) {
    tree.file("x.bak");
    const std::string pattern = form1().File1().pattern();
    const std::size_t pointers = harness.backend.pointerHistory().size();
    clean({});

    EXPECT_THAT(boxes(),
                ElementsAre(Box{"You didn't select anything ! Maybe you are looking for a bug ? Don't "
                                "even dream about it !",
                                platform::vbInformation, "Clean selected files"}));
    EXPECT_EQ(selectionState(), kIdleSelection);
    EXPECT_EQ(form1().File1().pattern(), pattern);
    EXPECT_EQ(harness.backend.pointerHistory().size(), pointers);
    EXPECT_TRUE(form1().enabled());
    EXPECT_TRUE(form1().Frame1().visible());
    EXPECT_FALSE(form2().visible());

    // Nothing is left disabled: ticking a box now searches.
    clean({1});
    EXPECT_THAT(entries(), ElementsAre("c:\\x.bak"));
}

struct Request {
    const char* name;
    std::vector<int> ticked;  // in the order the user ticks them
    const char* patternList;
    const char* selection;  // after the request, as SearchScenario::selectionState() writes it
};

class PatternListTest : public SearchScenario, public ::testing::WithParamInterface<Request> {};

// The search receives the wildcards of the ticked types in file-type order, one ";" between two and
// none at either end; each used type's box and menu item are disabled, nothing else changes.
TEST_P(PatternListTest, TakesTheTickedTypesInFileTypeOrder) {
    harness.user([this] {
        for (int k : GetParam().ticked) form1().Check(k).userClick();
        form1().Command1().userClick();
    });

    EXPECT_EQ(form1().File1().pattern(), GetParam().patternList);
    EXPECT_EQ(selectionState(), GetParam().selection);
    EXPECT_TRUE(form2().visible());
    EXPECT_FALSE(form1().enabled());
    EXPECT_TRUE(boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PatternListTest,
    ::testing::Values(
        Request{"OnlyBak",
                {1},
                "*.bak",
                "Option1 chosen enabled | Option2 - | ticked X........ | boxes -++++++++ | items -++++++++ | "
                "Command1 enabled"},
        Request{"TmpAndDiz",
                {3, 7},
                "*.tmp;file_id.diz",
                "Option1 chosen enabled | Option2 - | ticked ..X...X.. | boxes ++-+++-++ | items ++-+++-++ | "
                "Command1 enabled"},
        Request{"TickedBackwards",
                {9, 2},
                "*.old;*.da0",
                "Option1 chosen enabled | Option2 - | ticked .X......X | boxes +-++++++- | items +-++++++- | "
                "Command1 enabled"},
        // Unlike the all-types list, "file_id.diz" comes before "chklist.*".
        Request{"AllNine",
                {1, 2, 3, 4, 5, 6, 7, 8, 9},
                "*.bak;*.old;*.tmp;*.~mp;*.gid;mscreate.dir;file_id.diz;chklist.*;*.da0",
                "Option1 chosen enabled | Option2 - | ticked XXXXXXXXX | boxes --------- | items --------- | "
                "Command1 enabled"}),
    [](const ::testing::TestParamInfo<Request>& p) { return std::string(p.param.name); });

TEST_F(CleanRequestTest, BoxTickedThroughItsMenuItemCountsLikeAClick) {
    tree.file("a/setup.~mp");
    harness.user([this] { form1().CleanItem(4).userClick(); });
    harness.user([this] { form1().Command1().userClick(); });

    EXPECT_EQ(form1().File1().pattern(), "*.~mp");
    EXPECT_THAT(entries(), ElementsAre("c:\\a\\setup.~mp"));
    EXPECT_EQ(selectionState(),
              "Option1 chosen enabled | Option2 - | ticked ...X..... | boxes +++-+++++ | items +++-+++++ | "
              "Command1 enabled");
}

// The boxes a request used stay ticked when the user comes back by deleting or by the close box, so
// pressing again takes them again, and a box ticked since joins them at its place in file-type order.
TEST_F(CleanRequestTest, BackWithoutTheResetTheUsedTypesAreSearchedAgain) {
    tree.file("t.tmp");
    clean({3});
    harness.user([this] { form2().Command1().userClick(); });
    ASSERT_FALSE(tree.exists("t.tmp"));

    clean({});
    EXPECT_EQ(form1().File1().pattern(), "*.tmp");
    harness.user([this] { form2().userClose(); });

    clean({1});
    EXPECT_EQ(form1().File1().pattern(), "*.bak;*.tmp");
    EXPECT_EQ(selectionState(),
              "Option1 chosen enabled | Option2 - | ticked X.X...... | boxes -+-++++++ | items -+-++++++ | "
              "Command1 enabled");
    EXPECT_THAT(boxes(), ElementsAre(Box{"Selected Files have been correctly killed.",
                                         platform::vbInformation, "Report of delete selected files"}));
}

}  // namespace
}  // namespace velmora::test
