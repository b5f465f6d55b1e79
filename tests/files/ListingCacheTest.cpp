/*
 * Checks when a directory listing is reused and when the disk is read again. The first tests drive
 * ListingCache directly with made-up times, so they need no waiting. The ListingReuse tests go
 * through LinuxFileSystem on a real tree and sleep past kTrustFor where the listing has to be
 * checked. They compare shared pointers to tell a reused listing from a new one with the same
 * contents.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "files/FilesTestHelpers.h"
#include "platform/files/LinuxFileSystem.h"
#include "platform/files/ListingCache.h"
#include "support/TempTree.h"

namespace platform::files {
namespace {

using velmora::test::fileNames;
using velmora::test::TempTree;
using namespace std::chrono_literals;

std::shared_ptr<const Listing> listingOf(std::string path) {
    return std::make_shared<const Listing>(Listing{std::move(path), {}, {}});
}

TEST(ListingCache, KeepsTheWayDownAndAFewRecentOnes) {
    ListingCache cache;
    const auto t = ListingCache::Clock::now();
    // Everything here happens at the same t, so no listing is old enough to be checked. If one
    // were, this answer would turn the hit into nullptr.
    const auto never = [](const ListingCache::Kept&) { return false; };
    // A walk down, with a few wide directories read on the way.
    for (const char* path : {"c:\\", "c:\\a", "c:\\a\\x1", "c:\\a\\x2", "c:\\a\\x3", "c:\\a\\x4", "c:\\a\\x5",
                             "c:\\a\\b", "c:\\a\\b\\c"}) {
        cache.put(listingOf(path), {}, {}, t);
    }
    // The way down to c:\a\b\c and the four newest others: x1 has gone.
    EXPECT_EQ(cache.size(), 4u + ListingCache::kRecent);
    EXPECT_EQ(cache.find("c:\\a\\x1", t, never), nullptr);
    // Stepping back up finds every parent.
    for (const char* up : {"c:\\a\\b\\c", "c:\\a\\b", "c:\\a", "c:\\"}) {
        EXPECT_NE(cache.find(up, t, never), nullptr) << up;
    }
    // Forgetting takes out just the named path; the listing below it stays.
    cache.forget("c:\\a");
    EXPECT_EQ(cache.find("c:\\a", t, never), nullptr);
    EXPECT_NE(cache.find("c:\\a\\b", t, never), nullptr);
}

TEST(ListingCache, AnOlderListingIsCheckedFirst) {
    ListingCache cache;
    const auto t = ListingCache::Clock::now();
    cache.put(listingOf("c:\\a"), {}, {}, t);
    int checks = 0;
    // Both checks count their calls, so the test sees whether the cache asked as well as what it
    // did with the answer.
    const auto unchanged = [&](const ListingCache::Kept&) { return ++checks, true; };
    const auto changed = [&](const ListingCache::Kept&) { return ++checks, false; };
    EXPECT_NE(cache.find("c:\\a", t + ListingCache::kTrustFor / 2, changed), nullptr);
    EXPECT_EQ(checks, 0);
    // At exactly kTrustFor the trust has already ended. With a trust of 100 ms, the find at 50
    // asks nothing, the one at 100 asks and renews, the one at 150 is only 50 past the renewal,
    // and the one at 300 asks again.
    EXPECT_NE(cache.find("c:\\a", t + ListingCache::kTrustFor, unchanged), nullptr);
    EXPECT_EQ(checks, 1);
    // A successful check counts as a fresh read.
    EXPECT_NE(cache.find("c:\\a", t + ListingCache::kTrustFor * 3 / 2, changed), nullptr);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(cache.find("c:\\a", t + ListingCache::kTrustFor * 3, changed), nullptr);
    EXPECT_EQ(checks, 2);
    // The failed check also removed the entry.
    EXPECT_EQ(cache.size(), 0u);
}

// Over a real tree whose directories last changed a minute ago, as on a disk that is searched.
class ListingReuse : public ::testing::Test {
protected:
    TempTree tree;
    std::shared_ptr<LinuxFileSystem> fs = tree.fileSystem();

    void SetUp() override {
        tree.file("a/a1/x.bak");
        tree.file("b/y.bak");
        // Ageing comes after all files are made, because creating an entry sets its directory's
        // modification time to now. The empty name is the root.
        for (const char* dir : {"", "a", "a/a1", "b"}) {
            age(dir);
        }
    }
    void age(const char* relative) {
        timespec times[2];
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= 60;
        // The first time is the access time, the second the modification time.
        times[1] = times[0];
        ASSERT_EQ(::utimensat(AT_FDCWD, tree.native(relative).c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    }
    // A change made behind the file system's back, as another program makes it.
    void createBehindItsBack(const char* relative) {
        // Opened directly because files made through TempTree are noticed at once, which would
        // hide what these tests look at.
        const int fd = ::open(tree.native(relative).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
};

TEST_F(ListingReuse, TheDirectoryListAndTheFileListShareOneRead) {
    const auto forDirs = fs->readDirectory("c:\\a");
    // Equal pointers mean the very same listing; a second read would make another object. A
    // trailing backslash names the same directory.
    EXPECT_EQ(fs->readDirectory("c:\\a"), forDirs);
    EXPECT_EQ(fs->readDirectory("c:\\a\\"), forDirs);
}

TEST_F(ListingReuse, SteppingBackFindsTheParentAsItWasLeft) {
    const auto root = fs->readDirectory("c:\\");
    const auto a = fs->readDirectory("c:\\a");
    fs->readDirectory("c:\\a\\a1");
    std::this_thread::sleep_for(2 * ListingCache::kTrustFor);  // past trusting: checked against the disk
    // The listing is past its trust but the directory is unchanged, so the check passes and the
    // same object comes back.
    EXPECT_EQ(fs->readDirectory(fs->resolveDirectory("c:\\a\\a1\\..", "c:\\a\\a1")), a);
    EXPECT_EQ(fs->readDirectory("c:\\"), root);
    fs->readDirectory("c:\\b");
    EXPECT_EQ(fs->readDirectory("c:\\"), root);
}

TEST_F(ListingReuse, AChangeShowsOnceTheListingIsNoLongerTrusted) {
    EXPECT_EQ(fileNames(*fs->readDirectory("c:\\b")), std::vector<std::string>{"y.bak"});
    createBehindItsBack("b/new.tmp");
    // Until the trust runs out, the old listing may still be served without a look at the disk.
    std::this_thread::sleep_for(2 * ListingCache::kTrustFor);
    EXPECT_EQ(fileNames(*fs->readDirectory("c:\\b")), (std::vector<std::string>{"new.tmp", "y.bak"}));
}

TEST_F(ListingReuse, ADirectoryJustChangedIsReadAgainWhenAskedForLater) {
    tree.file("b/fresh.tmp");  // b's time is now recent
    const auto first = fs->readDirectory("c:\\b");
    std::this_thread::sleep_for(2 * ListingCache::kTrustFor);
    // Nothing changed between the reads, yet the listing is not reused: with so recent a time, a
    // further change could leave the same timestamp. Holding first keeps its address from being
    // used again, so different pointers do mean a new read.
    EXPECT_NE(fs->readDirectory("c:\\b"), first);
}

TEST_F(ListingReuse, WhatThisFileSystemDeletesIsGoneAtOnce) {
    EXPECT_EQ(fileNames(*fs->readDirectory("c:\\b")), std::vector<std::string>{"y.bak"});
    fs->kill("c:\\b\\y.bak");
    // No sleep here: the deletion itself must drop the listing, though it is still within its
    // trust.
    EXPECT_TRUE(fs->readDirectory("c:\\b")->files.empty());
}

TEST_F(ListingReuse, ChangesThroughAnyTempTreeAreSeenAtOnce) {
    TempTree other;
    auto both = tree.fileSystem("d=" + other.root());
    // Both listings are read beforehand, so that there is something old to be served if a change
    // went unnoticed.
    both->readDirectory("c:\\b");
    both->readDirectory("d:\\");
    tree.file("b/z.tmp");
    other.file("w.tmp");
    EXPECT_EQ(fileNames(*both->readDirectory("c:\\b")), (std::vector<std::string>{"y.bak", "z.tmp"}));
    EXPECT_EQ(fileNames(*both->readDirectory("d:\\")), std::vector<std::string>{"w.tmp"});
}

}  // namespace
}  // namespace platform::files
