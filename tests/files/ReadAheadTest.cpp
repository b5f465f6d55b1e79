/*
 * Checks that reading directories ahead on worker threads never changes what a caller sees. The
 * same depth-first walk runs over a file system without read-ahead and one with it, and the
 * results must be equal. Further tests change or delete files after the workers have had time to
 * read them. The last one uses ReadAhead directly, through request, take, forget and clear.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "files/FilesTestHelpers.h"
#include "platform/files/LinuxFileSystem.h"
#include "platform/files/ReadAhead.h"
#include "support/TempTree.h"

namespace platform::files {
namespace {

using velmora::test::fileNames;
using velmora::test::TempTree;

// Every directory in walk order, each with the names of its files.
std::vector<std::pair<std::string, std::vector<std::string>>> walk(FileSystem& fs) {
    // Parents are recorded before their children, so comparing two walks compares their order too.
    std::vector<std::pair<std::string, std::vector<std::string>>> seen;
    std::function<void(const std::string&)> visit = [&](const std::string& path) {
        const auto listing = fs.readDirectory(path);
        // Read a second time on purpose, as a search does that lists directories and files
        // separately.
        seen.emplace_back(path, fileNames(*fs.readDirectory(path)));
        for (std::size_t i = 0; i < listing->subdirs.size(); ++i) {
            visit(listing->childPath(i));
        }
        // Steps back to the parent after each subtree, so the walk also asks for listings it has
        // already left. At the root, \".." stays at the root.
        fs.readDirectory(fs.resolveDirectory(path + "\\..", path));
    };
    visit("c:\\");
    return seen;
}

void waitForTheWorkers() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

class ReadAheadTest : public ::testing::Test {
protected:
    TempTree tree;
    void SetUp() override {
        // Makes 5 directories d, 25 e and 100 f. Each f holds one .bak file and each e one y.tmp,
        // while the d directories hold no files of their own.
        for (int a = 0; a < 5; ++a) {
            for (int b = 0; b < 5; ++b) {
                for (int c = 0; c < 4; ++c) {
                    tree.file("d" + std::to_string(a) + "/e" + std::to_string(b) + "/f" + std::to_string(c) +
                              "/x" + std::to_string(c) + ".bak");
                }
                tree.file("d" + std::to_string(a) + "/e" + std::to_string(b) + "/y.tmp");
            }
        }
    }
};

// Workers read first what a depth-first walk in byte order enters first: a directory's whole subtree
// before the next sibling, even one whose name only adds to its name.
TEST(ReadAheadOrder, DepthFirstInByteOrder) {
    // A plain string comparison would fail here: a blank sorts below a backslash, so "c:\a b"
    // would come before "c:\a\b". The separator has to rank below every other byte. The name with
    // byte 0xff comes last on its drive, so bytes compare as unsigned.
    const std::vector<std::string> walkOrder = {
        "a:\\",       "c:\\",         "c:\\A",       "c:\\a",        "c:\\a\\ b", "c:\\a\\b",
        "c:\\a\\b\\c", "c:\\a\\b0",     "c:\\a b",     "c:\\a!",       "c:\\a[",
        "c:\\along name", "c:\\along name\\x", "c:\\along name\\x\\yet longer", "c:\\along name b",
        "c:\\along namf", "c:\\a\xc3\xa9",
        "c:\\b",      "c:\\\xff",      "d:\\",        "d:\\x",
    };
    for (std::size_t i = 0; i < walkOrder.size(); ++i) {
        for (std::size_t j = 0; j < walkOrder.size(); ++j) {
            // Equal paths are compared as well and must give false, as a strict order for sorting
            // requires.
            EXPECT_EQ(ReadAhead::walkBefore(walkOrder[i], walkOrder[j]), i < j)
                << walkOrder[i] << " against " << walkOrder[j];
        }
    }
}

TEST_F(ReadAheadTest, TheWalkSeesTheSameAsWithoutIt) {
    LinuxFileSystem alone(DriveTable::fromSpec("c=" + tree.root()), 0);
    LinuxFileSystem ahead(DriveTable::fromSpec("c=" + tree.root()), 4);
    const auto expected = walk(alone);
    // The root, then 5, 25 and 100 directories make 131.
    EXPECT_EQ(expected.size(), 1u + 5 + 25 + 100);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(walk(ahead), expected) << "round " << round;
        // Without this the next round could be answered from listings kept by the last one.
        ahead.forgetListings();
    }
}

TEST(ReadAheadWindow, AWalkWiderThanTheWindowSeesTheSame) {
    TempTree wide;
    // Half as many again as the window holds, so a single directory's children cannot all be read
    // ahead together.
    const std::size_t many = ReadAhead::kMostAhead + ReadAhead::kMostAhead / 2;
    for (std::size_t i = 0; i < many; ++i) {
        wide.dir("w/" + std::to_string(i) + (i % 100 == 0 ? "/deeper/still" : ""));
    }
    wide.file("w/7/x.bak");
    LinuxFileSystem alone(DriveTable::fromSpec("c=" + wide.root()), 0);
    LinuxFileSystem ahead(DriveTable::fromSpec("c=" + wide.root()), 4);
    const auto expected = walk(alone);
    // The root and w, the many children, and two more directories below every hundredth child.
    // With 250 children, 0, 100 and 200 go deeper, giving 2 + 250 + 6 = 258. The sum holds as long
    // as many is not itself a multiple of 100.
    EXPECT_EQ(expected.size(), 2 + many + 2 * (many / 100 + 1));
    EXPECT_EQ(walk(ahead), expected);
}

TEST_F(ReadAheadTest, AChangeAfterTheReadAheadShows) {
    LinuxFileSystem fs(DriveTable::fromSpec("c=" + tree.root()), 4);
    fs.readDirectory("c:\\");
    waitForTheWorkers();  // d0 and below have been read ahead by now
    const int fd = ::open(tree.native("d0/new.bak").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    std::this_thread::sleep_for(2 * ListingCache::kTrustFor);
    // d0 had only subdirectories before, so the new file is its whole file list.
    EXPECT_EQ(fileNames(*fs.readDirectory("c:\\d0")), std::vector<std::string>{"new.bak"});
}

TEST_F(ReadAheadTest, WhatIsDeletedIsGoneFromWhatWasReadAhead) {
    auto fs = tree.fileSystem();
    fs->readDirectory("c:\\");
    fs->readDirectory("c:\\d1");
    waitForTheWorkers();
    // Deleted through the file system, so the result read ahead for e2 must go too, without
    // waiting for its trust to end.
    fs->kill("c:\\d1\\e2\\y.tmp");
    EXPECT_EQ(fileNames(*fs->readDirectory("c:\\d1\\e2")), std::vector<std::string>{});
    tree.file("d1/e3/z.tmp");  // through the tree: forgotten at once
    EXPECT_EQ(fileNames(*fs->readDirectory("c:\\d1\\e3")), (std::vector<std::string>{"y.tmp", "z.tmp"}));
}

TEST_F(ReadAheadTest, ReadsCanBeTakenForgottenAndDroppedAtAnyTime) {
    ReadAhead ahead(3);
    const std::vector<std::string> names = {"d0", "d1", "d2", "d3", "d4"};
    ahead.request(tree.root(), "c:\\", names);
    std::optional<ReadAhead::Done> first = ahead.take("c:\\d0");
    if (first) {  // unless still queued when asked for
        EXPECT_EQ(first->result.error, 0);
        EXPECT_EQ(first->result.subdirs, (std::vector<std::string>{"e0", "e1", "e2", "e3", "e4"}));
    }
    ahead.forget("c:\\d1");
    // Gives a read of d1 that was under way when it was forgotten time to finish; its result must
    // still not turn up.
    waitForTheWorkers();
    EXPECT_FALSE(ahead.take("c:\\d1"));
    // Holds even if the first take came back empty: asking for a queued read gives it up.
    EXPECT_FALSE(ahead.take("c:\\d0"));  // taken once only
    // A read that fails is handed over with its error, for the caller to read again or give up.
    ahead.request(tree.root(), "c:\\", {"nonexistent"});
    waitForTheWorkers();
    const std::optional<ReadAhead::Done> missing = ahead.take("c:\\nonexistent");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->result.error, ENOENT);
    ahead.request(tree.root(), "c:\\", names);
    ahead.clear();
    // Reads may have been queued or under way at the clear, and neither kind may be handed over
    // later.
    EXPECT_FALSE(ahead.take("c:\\d2"));
    ahead.request(tree.root(), "c:\\", names);  // and the destructor meets reads under way
}

}  // namespace
}  // namespace platform::files
