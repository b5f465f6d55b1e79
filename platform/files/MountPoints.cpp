/*
 * Reduces the mount table to the set of directories that directly hold a mount point, and keeps
 * that set current. MountWatch opens the table on the first call of current(), then polls the same
 * descriptor on later calls and parses the text again when a change is flagged. Callers share an
 * immutable MountPoints.
 */
#include "platform/files/MountPoints.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/DriveTable.h"

namespace platform::files {

MountPoints MountPoints::fromMountTable(std::string_view mounts) {
    MountPoints points;
    for (const DriveTable::MountEntry& entry : DriveTable::mountEntries(mounts)) {
        const std::string& at = entry.mountPoint;
        if (at.size() < 2 || at[0] != '/') {
            continue;  // "/" itself lies in no directory
        }
        // Trailing slashes go first, then the last name: "/mnt/c" gives "/mnt", while "/data"
        // gives an empty string, stored as "/".
        std::string holder = at.substr(0, at.find_last_not_of('/') + 1);
        holder.erase(holder.rfind('/'));
        points.holders_.insert(holder.empty() ? "/" : holder);
    }
    return points;
}

bool MountPoints::anyIn(std::string_view directory) const {
    return holders_.contains(std::string(directory));
}

MountWatch::MountWatch() = default;

MountWatch::~MountWatch() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool MountWatch::reread() {
    std::string text;
    char buffer[16 * 1024];
    // The descriptor stays open between reads, so each one has to start again from the beginning.
    if (::lseek(fd_, 0, SEEK_SET) != 0) {
        return false;
    }
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    // A new object replaces the old one, so a thread still holding the earlier set can go on
    // reading it undisturbed.
    points_ = std::make_shared<const MountPoints>(MountPoints::fromMountTable(text));
    return true;
}

std::shared_ptr<const MountPoints> MountWatch::current() {
    std::lock_guard lock(mutex_);
    if (!opened_) {
        // Opened when first needed: most directories have few subdirectories.
        opened_ = true;
        fd_ = ::open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
        if (fd_ >= 0 && !reread()) {
            ::close(fd_);
            // With opened_ already set, a failure here is final: later calls return nullptr
            // without trying again.
            fd_ = -1;
        }
        return fd_ >= 0 ? points_ : nullptr;
    }
    if (fd_ < 0) {
        return nullptr;
    }
    // The kernel flags the table as changed to each reader once; whoever sees it reads the table again.
    pollfd watch{fd_, POLLPRI, 0};
    // The timeout of 0 makes this a look, not a wait, while the mutex is held.
    if (::poll(&watch, 1, 0) < 0 || (watch.revents & (POLLERR | POLLPRI | POLLNVAL)) != 0) {
        if ((watch.revents & POLLNVAL) != 0 || !reread()) {
            return nullptr;
        }
    }
    return points_;
}

}  // namespace platform::files
