// While the deletion of many selected files runs, another program keeps swapping a directory on
// their paths for a symbolic link to a directory off the drive that holds files of the same names
// (renameat2 with RENAME_EXCHANGE, so that one of the two is always in place). The deletion runs on
// the program's one thread as always; the attacker touches only the file system. Whatever the
// timing, no file off the drive is deleted or changed, and the deletion either deletes each listed
// file in turn or stops at one with the failure message.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "tests/hostile/HostileProgram.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

constexpr int kRounds = 50;
constexpr int kFiles = 200;
constexpr mode_t kOutsideMode = 0444;

class DeletionRaceTest : public HostileProgram {
protected:
    static std::string name(int i) {
        char text[16];
        std::snprintf(text, sizeof text, "%03d.bak", i);
        return text;
    }
    void SetUp() override {
        HostileProgram::SetUp();
        for (int i = 0; i < kFiles; ++i) {
            outside.write("victim/sub/" + name(i), "off the drive");
            ASSERT_EQ(::chmod(outside.native("victim/sub/" + name(i)).c_str(), kOutsideMode), 0);
        }
        tree.dir("dir/sub");
        ASSERT_EQ(::symlink(outside.native("victim").c_str(), tree.native("dir.swap").c_str()), 0);
        ASSERT_EQ(::symlink(outside.native("victim/sub").c_str(), tree.native("dir/sub.swap").c_str()), 0);
    }

    // Until told to stop: swaps a directory out, and back after a moment, then waits a little; so the
    // deletion mostly finds the real directories and meets a swap at any of its steps. Returns how many
    // times a directory was swapped out.
    long attack(const std::atomic<bool>& stop, std::atomic<bool>& started, unsigned seed) const {
        const std::string outer = tree.native("dir");
        const std::string inner = tree.native("dir/sub");
        const auto exchange = [](const std::string& real) {
            return ::renameat2(AT_FDCWD, real.c_str(), AT_FDCWD, (real + ".swap").c_str(), RENAME_EXCHANGE) ==
                   0;
        };
        std::minstd_rand random(seed);
        long count = 0;
        while (!stop.load()) {
            const std::string& real = random() % 2 == 0 ? outer : inner;
            if (exchange(real)) {
                ++count;
                for (auto spin = random() % 2000; spin > 0; --spin)
                    std::atomic_signal_fence(std::memory_order_seq_cst);
                while (!exchange(real)) std::this_thread::yield();  // always put back
                started = true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 100));
        }
        return count;
    }

    mode_t typeOf(const std::string& relative) const {
        struct stat st {};
        return ::lstat(tree.native(relative).c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
    }

    bool outsideIntact() const {
        for (int i = 0; i < kFiles; ++i) {
            struct stat st {};
            const std::string native = outside.native("victim/sub/" + name(i));
            if (::lstat(native.c_str(), &st) != 0 || st.st_mode != (S_IFREG | kOutsideMode) ||
                st.st_size != 13) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(DeletionRaceTest, NothingOffTheDriveIsTouchedWhateverTheTiming) {
    long totalSwaps = 0;
    int completed = 0;
    int deletedInAll = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (int i = 0; i < kFiles; ++i) tree.file("dir/sub/" + name(i), 1);
        forgetBoxes();
        search({1});
        ASSERT_EQ(entries().size(), static_cast<std::size_t>(kFiles));
        ASSERT_EQ(entries().front(), "c:\\dir\\sub\\" + name(0));

        std::atomic<bool> stop{false};
        std::atomic<bool> started{false};
        long swapsThisRound = 0;
        std::thread attacker([&] { swapsThisRound = attack(stop, started, static_cast<unsigned>(round)); });
        while (!started) std::this_thread::yield();
        deleteSelected();
        stop = true;
        attacker.join();
        totalSwaps += swapsThisRound;

        ASSERT_TRUE(outsideIntact()) << "a file off the drive was deleted or changed";
        ASSERT_TRUE(typeOf("dir") == S_IFDIR && typeOf("dir/sub") == S_IFDIR &&
                    typeOf("dir.swap") == S_IFLNK && typeOf("dir/sub.swap") == S_IFLNK)
            << "the attacker left a swap behind";
        const std::vector<Box> shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        // The files deleted are those before the first that failed, in list order.
        int deleted = 0;
        while (deleted < kFiles && !tree.exists("dir/sub/" + name(deleted))) ++deleted;
        for (int i = deleted; i < kFiles; ++i) EXPECT_TRUE(tree.exists("dir/sub/" + name(i))) << name(i);
        deletedInAll += deleted;
        if (shown.front() == kKilled) {
            EXPECT_EQ(deleted, kFiles);
            ++completed;
        } else {
            EXPECT_EQ(shown.front(), kFailed);
            EXPECT_LT(deleted, kFiles);
        }
        for (int i = deleted; i < kFiles; ++i) tree.remove("dir/sub/" + name(i));
    }
    EXPECT_GT(totalSwaps, 0) << "the attacker never got to swap";
    RecordProperty("swaps", std::to_string(totalSwaps));
    RecordProperty("deletionsCompleted", std::to_string(completed));
    RecordProperty("filesDeleted", std::to_string(deletedInAll));
}

}  // namespace
}  // namespace velmora::test
