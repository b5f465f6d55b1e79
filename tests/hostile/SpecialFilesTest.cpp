// Entries that are neither files, directories nor links, named like matches: a FIFO (whose opening
// for reading waits for a writer), a socket and a character device, in the root and below it, and a
// FIFO put in the place of a listed file before the deletion. None is listed, the search and the
// deletion never wait on one, and none is removed.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/hostile/HostileProgram.h"

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

// Long enough that only a wait on a FIFO can take it; then the FIFOs are opened for writing, which
// releases whatever waits on them, and the test fails instead of hanging.
constexpr auto kPatience = std::chrono::seconds(20);

class SpecialFilesTest : public HostileProgram {
protected:
    // Runs `step`; should it still run after kPatience, opens every FIFO in `fifos` so that it can end.
    bool endsWithoutWaiting(const std::vector<std::string>& fifos, const std::function<void()>& step) {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::atomic<bool> released{false};
        std::thread watchdog([&] {
            std::unique_lock lock(mutex);
            if (done.wait_for(lock, kPatience, [&] { return finished; })) return;
            released = true;
            for (const std::string& fifo : fifos) {
                const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            }
        });
        step();
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        done.notify_all();
        watchdog.join();
        return !released;
    }
    void makeSocket(const std::string& native) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(native.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, native.c_str(), native.size() + 1);
        EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << native;
        ::close(fd);
    }
    static mode_t typeOf(const std::string& native) {
        struct stat st {};
        return ::lstat(native.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
    }
};

TEST_F(SpecialFilesTest, NeitherListedNorWaitedOnNorRemoved) {
    tree.file("real.bak", 3);
    tree.file("sub/real.tmp", 4);
    tree.file("swapped.tmp", 5);
    const std::vector<std::string> fifos = {tree.native("pipe.bak"), tree.native("sub/pipe.tmp"),
                                            tree.native("swapped.tmp")};
    ASSERT_EQ(::mkfifo(fifos[0].c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(fifos[1].c_str(), 0644), 0);
    makeSocket(tree.native("sock.bak"));
    ASSERT_EQ(::mknod(tree.native("null.bak").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);

    ASSERT_TRUE(endsWithoutWaiting(fifos, [&] { search({1, 3}); }));
    EXPECT_THAT(entries(), ElementsAre("c:\\real.bak", "c:\\sub\\real.tmp", "c:\\swapped.tmp"));
    EXPECT_EQ(statusLine(), "   Total wasted size :  12  bytes");

    // A FIFO takes the place of the last listed file before the deletion comes to it.
    ASSERT_EQ(::unlink(fifos[2].c_str()), 0);
    ASSERT_EQ(::mkfifo(fifos[2].c_str(), 0644), 0);
    ASSERT_TRUE(endsWithoutWaiting(fifos, [&] { deleteSelected(); }));
    EXPECT_THAT(boxes(), ElementsAre(kFailed));
    EXPECT_FALSE(tree.exists("real.bak"));
    EXPECT_FALSE(tree.exists("sub/real.tmp"));
    for (const std::string& fifo : fifos) EXPECT_EQ(typeOf(fifo), S_IFIFO) << fifo;
    EXPECT_EQ(typeOf(tree.native("sock.bak")), S_IFSOCK);
    EXPECT_EQ(typeOf(tree.native("null.bak")), S_IFCHR);
}

}  // namespace
}  // namespace velmora::test
