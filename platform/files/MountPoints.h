// Where file systems are mounted, as the mount table says: so that reading a directory with many
// subdirectories can tell at a glance that none of them is a mount point, and spare looking at each one.
// MountWatch keeps the table current: it reads it again whenever the kernel reports that it has changed.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace platform::files {

class MountPoints {
public:
    // From a mount table in the format of /proc/self/mounts.
    static MountPoints fromMountTable(std::string_view mounts);
    // Whether something is mounted directly in the native directory `directory` (absolute, no trailing "/"
    // except for "/" itself).
    bool anyIn(std::string_view directory) const;

private:
    std::unordered_set<std::string> holders_;  // the directories that hold a mount point
};

class MountWatch {
public:
    MountWatch();
    ~MountWatch();
    MountWatch(const MountWatch&) = delete;
    MountWatch& operator=(const MountWatch&) = delete;

    // The mount points as of now; nullptr when the table cannot be read (every subdirectory must then be
    // looked at). Any thread may ask.
    std::shared_ptr<const MountPoints> current();

private:
    bool reread();

    std::mutex mutex_;
    bool opened_ = false;
    int fd_ = -1;
    std::shared_ptr<const MountPoints> points_;
};

}  // namespace platform::files
