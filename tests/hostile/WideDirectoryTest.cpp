// One directory of 100,000 files of which 50,000 match: more than the file list and the result
// list can hold (32767 entries each). The search lists as many as the result list takes, the
// deletion deletes them, and the next search finds the rest.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/hostile/HostileProgram.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

constexpr int kFiles = 100'000;  // every other one matches
constexpr int kMatches = kFiles / 2;
constexpr int kListable = 32767;

class WideDirectoryTest : public HostileProgram {
protected:
    static std::string name(int i) {
        char text[32];
        std::snprintf(text, sizeof text, "%06d.%s", i, i % 2 == 0 ? "tmp" : "txt");
        return text;
    }
    // Made directly, without TempTree's bookkeeping for each of so many files.
    void makeWide() {
        tree.dir("wide");
        const int dir = ::open(tree.native("wide").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(dir, 0);
        for (int i = 0; i < kFiles; ++i) {
            const int fd = ::openat(dir, name(i).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0) << name(i);
            ::close(fd);
        }
        ::close(dir);
        tree.file("zzz/last.tmp", 7);  // walked after "wide"
    }
    int onDisk(int parity) {
        int count = 0;
        for (int i = parity; i < kFiles; i += 2) count += tree.exists("wide/" + name(i)) ? 1 : 0;
        return count;
    }
};

TEST_F(WideDirectoryTest, AFullResultListIsDeletedAndTheNextSearchFindsTheRest) {
    makeWide();

    search({3});
    std::vector<std::string> listed = entries();
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(kListable));
    EXPECT_TRUE(std::all_of(listed.begin(), listed.end(), [](const std::string& e) {
        return e.starts_with("c:\\wide\\") && e.ends_with(".tmp");
    }));
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_EQ(form2().List1().selectedCount(), kListable);
    EXPECT_TRUE(boxes().empty());
    deleteSelected();
    EXPECT_THAT(boxes(), ElementsAre(kKilled));
    EXPECT_EQ(onDisk(0), kMatches - kListable);

    forgetBoxes();
    search({3});
    listed = entries();
    EXPECT_EQ(listed.size(), static_cast<std::size_t>(kMatches - kListable + 1));
    EXPECT_EQ(listed.back(), "c:\\zzz\\last.tmp");
    EXPECT_EQ(statusLine(), "   Total wasted size :  7  bytes");
    deleteSelected();
    EXPECT_THAT(boxes(), ElementsAre(kKilled));
    EXPECT_EQ(onDisk(0), 0);
    EXPECT_FALSE(tree.exists("zzz/last.tmp"));

    forgetBoxes();
    search({3});
    EXPECT_THAT(entries(), ElementsAre("No file found"));
    EXPECT_EQ(onDisk(1), kMatches);  // no file that did not match was touched
}

}  // namespace
}  // namespace velmora::test
