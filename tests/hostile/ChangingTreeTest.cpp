// Another program changes the tree while the search walks it, and between the search and the
// deletion: directories vanish, move off the drive behind a symbolic link or turn into files; a
// listed file turns into a directory or into a symbolic link. The search goes on past what it can
// no longer enter, and the deletion acts on the entry it names or on nothing.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/files/ListingCache.h"
#include "tests/hostile/HostileProgram.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

class ChangingTreeTest : public HostileProgram {
protected:
    // Changes made with plain system calls, as another program would: the file service is not told.
    void rename(const std::string& from, const std::string& to) {
        ASSERT_EQ(::rename(from.c_str(), to.c_str()), 0) << from;
    }
    void symlink(const std::string& target, const std::string& at) {
        ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0) << at;
    }
    static void makeFile(const std::string& native) {
        const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << native;
        ::close(fd);
    }
    static mode_t modeOf(const std::string& native) {
        struct stat st {};
        return ::lstat(native.c_str(), &st) == 0 ? st.st_mode : 0;
    }
    // What the file service saw before the change is no longer trusted without a look at the disk.
    static void letTheChangeAge() { std::this_thread::sleep_for(2 * platform::files::ListingCache::kTrustFor); }
};

TEST_F(ChangingTreeTest,
       TheWalkGoesOnPastDirectoriesThatVanishOrChangeTypeAndTheDeletionStopsAtAFileThatDid) {
    for (char d = 'a'; d <= 'h'; ++d) {
        const int n = d - 'a' + 1;
        tree.file(std::string(1, d) + "/" + std::to_string(n) + ".bak", static_cast<std::uint64_t>(10 * n));
    }
    bool walkAtB = false;
    bool walkAtH = false;
    files.before = [&](Operation op, const std::string& path) {
        if (op != Operation::readDirectory) return;
        if (path == dos("b") && !walkAtB) {
            walkAtB = true;
            // c moves off the drive and a link to where it went takes its place; e becomes a file; g goes.
            rename(tree.native("c"), outside.native("c"));
            symlink(outside.native("c"), tree.native("c"));
            ASSERT_EQ(::unlink(tree.native("e/5.bak").c_str()), 0);
            ASSERT_EQ(::rmdir(tree.native("e").c_str()), 0);
            makeFile(tree.native("e"));
            rename(tree.native("g"), outside.native("g"));
            letTheChangeAge();
        } else if (path == dos("h") && !walkAtH) {
            walkAtH = true;
            // f has been listed: its file becomes a directory.
            ASSERT_EQ(::unlink(tree.native("f/6.bak").c_str()), 0);
            ASSERT_EQ(::mkdir(tree.native("f/6.bak").c_str(), 0755), 0);
            makeFile(tree.native("f/6.bak/inner.bak"));
        }
    };
    search({1});
    files.before = nullptr;

    EXPECT_TRUE(boxes().empty());
    EXPECT_THAT(entries(),
                ElementsAre("c:\\a\\1.bak", "c:\\b\\2.bak", "c:\\d\\4.bak", "c:\\f\\6.bak", "c:\\h\\8.bak"));
    // 6.bak is a directory now: its length is not counted.
    EXPECT_EQ(statusLine(), "   Total wasted size :  150  bytes");

    deleteSelected();
    EXPECT_THAT(boxes(), ElementsAre(kFailed));
    EXPECT_FALSE(tree.exists("a/1.bak"));
    EXPECT_FALSE(tree.exists("b/2.bak"));
    EXPECT_FALSE(tree.exists("d/4.bak"));
    EXPECT_TRUE(tree.exists("f/6.bak/inner.bak"));
    EXPECT_TRUE(tree.exists("h/8.bak"));  // after the failure: not tried
    EXPECT_TRUE(outside.exists("c/3.bak"));
    EXPECT_TRUE(outside.exists("g/7.bak"));
}

TEST_F(ChangingTreeTest, AFileReplacedByASymbolicLinkBeforeTheDeletionLosesTheLinkNeverItsTarget) {
    tree.file("a/x.bak", 1);
    tree.file("b/y.bak", 1);
    tree.file("keep/inner.txt", 1);
    outside.file("target.bak", 1);
    ASSERT_EQ(::chmod(outside.native("target.bak").c_str(), 0444), 0);
    ASSERT_EQ(::chmod(tree.native("keep/inner.txt").c_str(), 0444), 0);
    search({1});
    ASSERT_THAT(entries(), ElementsAre("c:\\a\\x.bak", "c:\\b\\y.bak"));

    // One link leads off the drive, one to a file on it.
    ASSERT_EQ(::unlink(tree.native("a/x.bak").c_str()), 0);
    symlink(outside.native("target.bak"), tree.native("a/x.bak"));
    ASSERT_EQ(::unlink(tree.native("b/y.bak").c_str()), 0);
    symlink("../keep/inner.txt", tree.native("b/y.bak"));
    deleteSelected();

    EXPECT_THAT(boxes(), ElementsAre(kKilled));
    EXPECT_FALSE(tree.exists("a/x.bak"));
    EXPECT_FALSE(tree.exists("b/y.bak"));
    EXPECT_EQ(modeOf(outside.native("target.bak")), S_IFREG | 0444);
    EXPECT_EQ(modeOf(tree.native("keep/inner.txt")), S_IFREG | 0444);
}

}  // namespace
}  // namespace velmora::test
