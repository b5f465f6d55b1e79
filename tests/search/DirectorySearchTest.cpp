// The search as the user meets it: what the result window lists and selects, the status line, the
// directory line and the panels while the drive is walked, and what happens when a directory or
// the result list fails along the way. Every search here is started with "Clean now !".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/forms/Runtime.h"
#include "tests/search/SearchScenario.h"

namespace velmora::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

class DirectorySearchTest : public SearchScenario {};

TEST_F(DirectorySearchTest, WalksDepthFirstAndProcessesEventsOncePerFinishedDirectory) {
    tree.file("r.bak");
    tree.file("a/x.bak");
    tree.file("a/a1/y.bak");
    tree.file("b/z.bak");

    std::vector<std::string> trace;
    auto collection = form1().File1().onPathChange;
    form1().File1().onPathChange = [&, collection] {
        trace.push_back("collect " + form1().File1().path() + ", line " + form1().Label3().caption());
        collection();
    };
    harness.backend.onDoEvents = [&] {
        trace.push_back("events at " + form1().Dir1().path() + ", line " + form1().Label3().caption());
    };
    clean({1});

    // Each directory's files are listed before its path shows on the directory line, and the line
    // never shows the root.
    EXPECT_THAT(trace, ElementsAre("collect c:\\, line Directory scanned",   //
                                   "collect c:\\a, line Directory scanned",  //
                                   "collect c:\\a\\a1, line c:\\a",          //
                                   "events at c:\\a, line c:\\a\\a1",        // a1 done
                                   "events at c:\\, line c:\\a\\a1",         // a done
                                   "collect c:\\b, line c:\\a\\a1",          //
                                   "events at c:\\, line c:\\b",             // b done
                                   "events at c:\\, line c:\\b"));           // the root done
    EXPECT_EQ(form1().Label3().caption(), "c:\\b");
    EXPECT_THAT(entries(), ElementsAre("c:\\a\\a1\\y.bak", "c:\\a\\x.bak", "c:\\b\\z.bak", "c:\\r.bak"));
}

TEST_F(DirectorySearchTest, ListsFullPathsOfMatchesInRootAndSubdirectoriesHiddenOnesIncluded) {
    tree.file("x.bak", 10);
    tree.file(".hidden.bak", 20);
    tree.file("a/y.bak", 30);
    tree.file("a/b/Deep.BAK", 40);
    tree.file("a/note.txt", 50);
    tree.file("keep.bak.txt", 60);
    clean({1});

    // A root's path already ends in "\": no entry holds a doubled one.
    EXPECT_THAT(entries(), ElementsAre("c:\\.hidden.bak", "c:\\a\\b\\Deep.BAK", "c:\\a\\y.bak", "c:\\x.bak"));
    EXPECT_THAT(selections(), Each(true));
    EXPECT_EQ(statusLine(), "   Total wasted size :  100  bytes");
    EXPECT_TRUE(form2().List1().enabled());
    EXPECT_TRUE(form2().Command1().enabled());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DirectorySearchTest, PassesOverNamesBeginningWithLowerCaseTildeDf) {
    tree.file("~dfA.bak");
    tree.file("~DFb.bak");
    tree.file("~Dfc.bak");
    tree.file("~dfq.tmp");
    tree.file("~d.bak");
    tree.file("a/~df.bak");
    tree.file("a/x~df.bak");
    clean({1, 3});

    EXPECT_THAT(entries(), ElementsAre("c:\\a\\x~df.bak", "c:\\~d.bak", "c:\\~DFb.bak", "c:\\~Dfc.bak"));
    EXPECT_THAT(selections(), Each(true));
}

TEST_F(DirectorySearchTest, NoMatchOnTheWholeDriveShowsTheEmptyResult) {
    tree.file("readme.txt", 5);
    tree.file("a/b/notes.doc", 5);
    clean({1});

    EXPECT_THAT(entries(), ElementsAre("No file found"));
    EXPECT_THAT(selections(), ElementsAre(false));
    EXPECT_EQ(statusLine(), "   Total wasted size : none");
    EXPECT_FALSE(form2().List1().enabled());
    EXPECT_FALSE(form2().Command1().enabled());
    EXPECT_TRUE(form2().Command2().enabled());
    EXPECT_TRUE(form2().visible());
    EXPECT_FALSE(form1().enabled());
}

struct TotalCase {
    const char* name;
    std::vector<std::pair<std::string, std::uint64_t>> files;
    const char* statusLine;
};

class WastedSizeTest : public SearchScenario, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(WastedSizeTest, SumsTheLengthsOfAllEntries) {
    for (const auto& [path, size] : GetParam().files) tree.file(path, size);
    clean({1, 3});

    EXPECT_EQ(entries().size(), GetParam().files.size());
    EXPECT_THAT(selections(), Each(true));
    EXPECT_EQ(statusLine(), GetParam().statusLine);
}

// Two blanks between the colon and the first digit, two between the last digit and "bytes". The
// total is 64-bit, so one past the largest 32-bit value is shown as it is.
INSTANTIATE_TEST_SUITE_P(
    Totals, WastedSizeTest,
    ::testing::Values(
        TotalCase{"TwoFiles", {{"a.bak", 1000}, {"d/b.tmp", 234}}, "   Total wasted size :  1234  bytes"},
        TotalCase{
            "AllEmpty", {{"a.bak", 0}, {"d/b.tmp", 0}, {"d/e/c.bak", 0}}, "   Total wasted size :  0  bytes"},
        TotalCase{"PastTheLargest32BitValue",
                  {{"big.bak", 2147483647}, {"d/more.bak", 1000}, {"d/e/last.tmp", 2000}},
                  "   Total wasted size :  2147486647  bytes"},
        TotalCase{"PastFourGigabytes",
                  {{"huge.bak", std::uint64_t{5} << 30}, {"small.tmp", 7}},
                  "   Total wasted size :  5368709127  bytes"}),
    [](const ::testing::TestParamInfo<TotalCase>& p) { return std::string(p.param.name); });

TEST_F(DirectorySearchTest, FileRemovedAfterItWasListedStaysSelectedAndIsLeftOutOfTheTotal) {
    tree.file("r.bak", 100);
    tree.file("a/gone.bak", 50);
    tree.file("b/x.bak", 7);
    // At the first event pass, after a has been walked: another program removes the file.
    whileWalking([this] { tree.remove("a/gone.bak"); });
    clean({1});

    EXPECT_THAT(entries(), ElementsAre("c:\\a\\gone.bak", "c:\\b\\x.bak", "c:\\r.bak"));
    EXPECT_THAT(selections(), Each(true));
    EXPECT_EQ(statusLine(), "   Total wasted size :  107  bytes");
    EXPECT_TRUE(boxes().empty());
}

// A directory that fails is passed over with what lies below it and the walk goes on with the next
// one, silently: otherwise one unreadable directory would leave the rest of the drive unsearched.
TEST_F(DirectorySearchTest, UnreadableSubdirectoryIsPassedOverWithItsSubtree) {
    const auto build = [](TempTree& t) {
        t.file("a/x.bak", 1);
        t.file("b/y.bak", 10);
        t.file("b/b1/w.bak", 100);
        t.file("c/z.bak", 1000);
    };
    struct Case {
        const char* name;
        std::function<void()> fault;
    };
    const Case cases[] = {
        {"cannot be entered",
         [this] { files.failPath(Operation::readDirectory, dos("b"), platform::kPathFileAccessError); }},
        {"its files cannot be listed",
         [this] {
             // At the event pass after a: the next read (the directory list entering b) succeeds,
             // the one after it (the file list of b) fails.
             whileWalking(
                 [this] { files.failNthCall(Operation::readDirectory, 2, platform::kPathFileAccessError); });
         }},
    };
    build(tree);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.clearFaults();
        harness.backend.clearMessages();
        c.fault();
        clean({1});

        EXPECT_THAT(entries(), ElementsAre("c:\\a\\x.bak", "c:\\c\\z.bak"));
        EXPECT_THAT(selections(), Each(true));
        EXPECT_EQ(statusLine(), "   Total wasted size :  1001  bytes");
        EXPECT_EQ(form1().Label3().caption(), "c:\\c");
        EXPECT_EQ(form1().Dir1().path(), "c:\\");
        EXPECT_TRUE(boxes().empty());
        // Back to an idle main window for the next case.
        harness.user([this] { form2().Command2().userClick(); });
    }
}

TEST_F(DirectorySearchTest, MenuItemChosenWhileTheWalkYieldsLeavesTheWalkGoingOnWhereItStood) {
    tree.file("a/x.bak");
    tree.file("a/t.tmp");
    tree.file("b/y.bak");
    tree.file("b/u.tmp");
    const int passesBefore = harness.backend.doEventsCount();
    // At the pass after a: the numbered item of *.tmp ticks its hidden box.
    whileWalking([this] { form1().CleanItem(3).userClick(); });
    clean({1});

    EXPECT_THAT(entries(), ElementsAre("c:\\a\\x.bak", "c:\\b\\y.bak"));
    EXPECT_EQ(form1().File1().pattern(), "*.bak");
    EXPECT_EQ(harness.backend.doEventsCount() - passesBefore, 3);  // a, b, the root
    EXPECT_EQ(form1().Check3().value(), 1);
    EXPECT_TRUE(form1().Check3().enabled());
    EXPECT_TRUE(form2().visible());
}

TEST_F(DirectorySearchTest, QuitAnsweredNoWhileTheWalkYieldsLetsTheSearchEnd) {
    tree.file("a/x.bak");
    tree.file("b/y.bak");
    harness.backend.answer({platform::vbNo});
    whileWalking([this] { form1().File_Exit().userClick(); });
    clean({1});

    EXPECT_FALSE(harness.ended());
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_THAT(entries(), ElementsAre("c:\\a\\x.bak", "c:\\b\\y.bak"));
    EXPECT_TRUE(form2().visible());
}

// The hourglass and the search panel for the whole walk, the result window loaded but hidden from
// its first touch on, then everything swapped back at the end.
TEST_F(DirectorySearchTest, ResultWindowLoadsHiddenAndShowsOnlyAtTheEnd) {
    tree.file("a/x.bak", 3);
    clean({1});
    harness.user([this] { form2().Command2().userClick(); });
    ASSERT_FALSE(form2().isLoaded());

    struct During {
        bool form2Loaded, form2Visible, frame1Visible, frame2Visible, form1Enabled;
        int pointer;
        double form2Top, form2Left;
    };
    std::vector<During> seen;
    harness.backend.onDoEvents = [&] {
        const bool loaded = form2().isLoaded();
        seen.push_back({loaded, form2().visible(), form1().Frame1().visible(), form1().Frame2().visible(),
                        form1().enabled(), harness.runtime.mousePointer(), loaded ? form2().top() : -1,
                        loaded ? form2().left() : -1});
    };
    const std::size_t pointersBefore = harness.backend.pointerHistory().size();
    clean({1});

    ASSERT_EQ(seen.size(), 2u);  // after a, after the root
    for (const During& d : seen) {
        EXPECT_TRUE(d.form2Loaded);
        EXPECT_FALSE(d.form2Visible);
        EXPECT_FALSE(d.frame1Visible);
        EXPECT_TRUE(d.frame2Visible);
        EXPECT_TRUE(d.form1Enabled);
        EXPECT_EQ(d.pointer, platform::vbHourglass);
        EXPECT_EQ(d.form2Top, (harness.runtime.screenHeight() - form2().height()) / 2);
        EXPECT_EQ(d.form2Left, (harness.runtime.screenWidth() - form2().width()) / 2);
    }
    const std::vector<int> pointers(
        harness.backend.pointerHistory().begin() + static_cast<long>(pointersBefore),
        harness.backend.pointerHistory().end());
    EXPECT_THAT(pointers, ElementsAre(platform::vbHourglass, platform::vbDefault));
    EXPECT_TRUE(form2().visible());
    EXPECT_FALSE(form1().enabled());
    EXPECT_TRUE(form1().Frame1().visible());
    EXPECT_FALSE(form1().Frame2().visible());
    EXPECT_THAT(entries(), ElementsAre("c:\\a\\x.bak"));
}

// Nothing of a search carries over to the next: the second one lists the tree as it is now.
TEST_F(DirectorySearchTest, EverySearchListsTheTreeAfresh) {
    tree.file("old.bak");
    tree.file("a/x.bak");
    clean({1});
    harness.user([this] { form2().Command2().userClick(); });

    tree.remove("a/x.bak");
    tree.file("new.bak");
    tree.file("n/y.bak");
    clean({1});

    EXPECT_THAT(entries(), ElementsAre("c:\\n\\y.bak", "c:\\new.bak", "c:\\old.bak"));
}

// The drive change lists the new root under the pattern of the search before; the search throws
// that away and lists the root under its own pattern, each match once.
TEST_F(DirectorySearchTest, FirstSearchAfterADriveChangeListsTheNewRootOnce) {
    tree.file("c.bak");
    other.file("x.bak");
    other.file("w.tmp");
    other.file("e/z.bak");
    clean({3});
    harness.user([this] { form2().Command2().userClick(); });
    harness.user([this] { form1().Drive1().userChoose("d:"); });
    ASSERT_EQ(form1().File1().path(), "d:\\");
    ASSERT_THAT(entries(), ElementsAre("d:\\w.tmp"));
    clean({1});

    EXPECT_THAT(entries(), ElementsAre("d:\\e\\z.bak", "d:\\x.bak"));
}

// The probe and the two path settings fail and are passed over; the search still ends with the
// result window, and says nothing.
TEST_F(DirectorySearchTest, DriveThatCannotBeReadShowsTheEmptyResultSilently) {
    tree.file("x.bak");
    tree.file("a/y.bak");
    files.failPath(Operation::probeDrive, "c:", platform::kDiskNotReady);
    files.failPath(Operation::readDirectory, dos(""), platform::kDiskNotReady);
    const std::size_t pointers = harness.backend.pointerHistory().size();
    clean({1});

    EXPECT_TRUE(boxes().empty());
    EXPECT_THAT(entries(), ElementsAre("No file found"));
    EXPECT_EQ(statusLine(), "   Total wasted size : none");
    EXPECT_TRUE(form2().visible());
    EXPECT_FALSE(form1().enabled());
    EXPECT_EQ(harness.backend.pointerHistory().size(), pointers + 2);
    EXPECT_EQ(harness.runtime.mousePointer(), platform::vbDefault);
}

// A drive that cannot be read is not searched at all: the walk must not start from wherever the
// directory list happened to stand, which may lie on another drive than the one the list shows.
TEST_F(DirectorySearchTest, UnreadableDriveIsNotReplacedByWhereTheListsStood) {
    tree.file("a/y.bak");
    other.file("x.bak");
    harness.user([this] { form1().Drive1().userChoose("d:"); });
    ASSERT_EQ(form1().Drive1().drive().substr(0, 2), "d:");
    form1().Dir1().setPath("c:\\a");
    files.failPath(Operation::probeDrive, "d:", platform::kDiskNotReady);
    files.failPath(Operation::readDirectory, "d:\\", platform::kDiskNotReady);
    clean({1});

    EXPECT_THAT(entries(), ElementsAre("No file found"));
    EXPECT_EQ(form1().Dir1().path(), "c:\\a");
}

// More matches than the result list can hold: the walk ends at the first addition that fails, in b;
// c is never searched, and the 32767 entries stay listed and selected, down to the last one, which
// the deletion reaches too.
TEST_F(DirectorySearchTest, FullResultListEndsTheWalkAndAllOfItCanBeDeleted) {
    constexpr int kPerDirectory = 20000;
    for (int i = 0; i < kPerDirectory; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%05d.bak", i);
        tree.file(std::string("a/") + name, 1);
        tree.file(std::string("b/") + name, 1);
    }
    tree.file("c/z.bak", 1);
    clean({1});

    const std::vector<std::string> listed = entries();
    ASSERT_EQ(listed.size(), 32767u);
    EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                            [](const std::string& e) { return e.starts_with("c:\\a\\"); }),
              kPerDirectory);
    EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                            [](const std::string& e) { return e.starts_with("c:\\b\\"); }),
              32767 - kPerDirectory);
    EXPECT_THAT(selections(), Each(true));
    EXPECT_EQ(statusLine(), "   Total wasted size :  32767  bytes");
    // b's collection failed before its path went on the directory line.
    EXPECT_EQ(form1().Label3().caption(), "c:\\a");
    EXPECT_TRUE(boxes().empty());

    harness.user([this] { form2().Command1().userClick(); });
    EXPECT_THAT(boxes(), ElementsAre(Box{"Selected Files have been correctly killed.",
                                         platform::vbInformation, "Report of delete selected files"}));
    EXPECT_FALSE(tree.exists("a/19999.bak"));
    EXPECT_TRUE(tree.exists("c/z.bak"));
    int left = 0;
    for (int i = 0; i < kPerDirectory; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%05d.bak", i);
        left += tree.exists(std::string("a/") + name) ? 1 : 0;
        left += tree.exists(std::string("b/") + name) ? 1 : 0;
    }
    EXPECT_EQ(left, 2 * kPerDirectory - 32767);
}

// Not a timing: the walk reads each directory at most twice (the directory list entering it, the
// file list standing there) and never again on the way back, and the size total reads each length once.
TEST_F(DirectorySearchTest, ReadsEachDirectoryAndEachLengthABoundedNumberOfTimes) {
    constexpr int kDirectories = 30, kPerDirectory = 100;
    for (int d = 0; d < kDirectories; ++d) {
        for (int f = 0; f < kPerDirectory; ++f) {
            tree.file("d" + std::to_string(d / 6) + "/e" + std::to_string(d) + "/f" + std::to_string(f) +
                      ".bak");
        }
    }
    const int directories = 1 + 5 + kDirectories;
    const int readsBefore = files.calls(Operation::readDirectory);
    const int lengthsBefore = files.calls(Operation::fileLen);
    clean({1});

    EXPECT_EQ(entries().size(), std::size_t{kDirectories * kPerDirectory});
    // Twice per directory (directory list and file list), and the root once more: stepping to the
    // root's parent writes the root's own path, which reads it again.
    EXPECT_LE(files.calls(Operation::readDirectory) - readsBefore, 2 * directories + 1);
    EXPECT_EQ(files.calls(Operation::fileLen) - lengthsBefore, kDirectories * kPerDirectory);
}

}  // namespace
}  // namespace velmora::test
