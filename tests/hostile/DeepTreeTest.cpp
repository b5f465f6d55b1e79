// A directory chain deeper than the longest path the system takes in one call (PATH_MAX, 4096
// bytes), made one step at a time relative to the level above, with a match at every level, and
// directories before and after it in the walk.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/hostile/HostileProgram.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

constexpr int kLevels = 24;
const std::string kStep(200, 'd');

class DeepTreeTest : public HostileProgram {
protected:
    struct Level {
        std::string dos;     // the match's entry
        std::size_t native;  // the length of its directory's native path
    };

    // root/ddd.../ddd.../... with "at.bak" of one byte at every level below the root.
    std::vector<Level> makeChain() {
        std::vector<Level> levels;
        int dir = ::open(tree.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        std::string dos = "c:";
        std::size_t native = tree.root().size();
        for (int i = 0; i < kLevels && dir >= 0; ++i) {
            EXPECT_EQ(::mkdirat(dir, kStep.c_str(), 0755), 0);
            const int next = ::openat(dir, kStep.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(dir);
            dir = next;
            dos += "\\" + kStep;
            native += 1 + kStep.size();
            const int fd = ::openat(dir, "at.bak", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            EXPECT_GE(fd, 0);
            EXPECT_EQ(::write(fd, "x", 1), 1);
            ::close(fd);
            levels.push_back({dos + "\\at.bak", native});
        }
        if (dir >= 0) ::close(dir);
        return levels;
    }
};

TEST_F(DeepTreeTest, EveryLevelIsFoundCountedAndDeletedAlsoBeyondThePathLimit) {
    tree.file("a/before.bak", 1);
    tree.file("z/after.bak", 1);
    const std::vector<Level> levels = makeChain();
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(kLevels));
    ASSERT_GT(levels.back().native, static_cast<std::size_t>(PATH_MAX));

    search({1});
    const std::vector<std::string> listed = entries();
    const auto isListed = [&](const std::string& entry) {
        return std::find(listed.begin(), listed.end(), entry) != listed.end();
    };
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(isListed("c:\\a\\before.bak"));
    EXPECT_TRUE(isListed("c:\\z\\after.bak")) << "the walk ended in the chain";
    for (const Level& level : levels) {
        EXPECT_TRUE(isListed(level.dos)) << "not found at " << level.native << " bytes";
    }
    // Every listed file is one byte long: the total counts each entry whose length could be read.
    EXPECT_EQ(statusLine(), "   Total wasted size :  " + std::to_string(listed.size()) + "  bytes");

    deleteSelected();
    EXPECT_THAT(boxes(), ElementsAre(kKilled));
    EXPECT_FALSE(tree.exists("a/before.bak"));
    EXPECT_FALSE(tree.exists("z/after.bak"));
}

}  // namespace
}  // namespace velmora::test
