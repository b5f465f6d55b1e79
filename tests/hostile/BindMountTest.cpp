// Directories of the drive on which other directories are bind-mounted: another part of the same
// drive, the drive's own root (a loop), and a directory that no drive holds. A bind mount belongs to
// no drive of its own, so the walk enters none of them: a file is listed once, by the path of the
// directory that holds it, and nothing behind a mount is deleted.
// The mounts are made in a private mount namespace of the test process, which needs root.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "tests/hostile/HostileProgram.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

class BindMountTest : public HostileProgram {
protected:
    // Unmounts what the test mounted before the trees are removed.
    struct Mounts {
        std::vector<std::string> points;
        ~Mounts() {
            for (auto point = points.rbegin(); point != points.rend(); ++point)
                ::umount2(point->c_str(), MNT_DETACH);
        }
    };

    // An empty text when the mount worked, else why not.
    static std::string bind(Mounts& mounts, const std::string& from, const std::string& to) {
        if (::mount(from.c_str(), to.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            return "mount --bind " + from + " " + to + ": " + std::strerror(errno);
        }
        mounts.points.push_back(to);
        return {};
    }
};

TEST_F(BindMountTest, NoMountedDirectoryIsEnteredAndEveryFileIsListedOnce) {
    tree.file("elsewhere/e.bak", 1);
    tree.file("mnt/plain/p.bak", 1);
    tree.dir("mnt/same");
    tree.dir("mnt/loop");
    tree.dir("mnt/off");
    outside.file("o.bak", 1);
    // Private to this process, so that nothing mounted here shows anywhere else.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        GTEST_SKIP() << "no private mount namespace here: " << std::strerror(errno);
    }
    Mounts mounts;
    for (const auto& [from, to] : {std::pair{tree.native("elsewhere"), tree.native("mnt/same")},
                                   std::pair{tree.root(), tree.native("mnt/loop")},
                                   std::pair{outside.root(), tree.native("mnt/off")}}) {
        if (const std::string failed = bind(mounts, from, to); !failed.empty()) GTEST_SKIP() << failed;
    }
    ASSERT_TRUE(tree.exists("mnt/same/e.bak") && tree.exists("mnt/off/o.bak"));

    search({1});
    EXPECT_THAT(entries(), ElementsAre("c:\\elsewhere\\e.bak", "c:\\mnt\\plain\\p.bak"));
    deleteSelected();
    EXPECT_THAT(boxes(), ElementsAre(kKilled));
    EXPECT_FALSE(tree.exists("elsewhere/e.bak"));
    EXPECT_TRUE(outside.exists("o.bak"));
}

}  // namespace
}  // namespace velmora::test
