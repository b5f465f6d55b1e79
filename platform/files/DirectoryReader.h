// One read of one native directory below a drive's root: its subdirectories (never a symbolic link, never a
// mount point) in byte order, and its regular files and symbolic links in directory order. Names holding "\"
// are left out, since no DOS path could name them. Holds no state and shares none, so reads may run on any
// thread; keeping and reusing listings is ListingCache's business.
#pragma once

#include <time.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/DosPath.h"
#include "platform/files/FileSystem.h"
#include "platform/files/MountPoints.h"

namespace platform::files {

// Who a directory is, and when its entries last changed.
struct DirectoryStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t mountId = 0;  // 0 where the kernel does not tell
    std::int64_t modifiedSec = 0;
    std::uint32_t modifiedNsec = 0;

    // The same mount: by mount id where both have one (bind mounts of one file system differ), else by
    // device.
    bool sameMount(const DirectoryStamp& other) const noexcept {
        return mountId != 0 && other.mountId != 0 ? mountId == other.mountId : device == other.device;
    }
    bool sameContents(const DirectoryStamp& other) const noexcept {
        return device == other.device && inode == other.inode && modifiedSec == other.modifiedSec &&
               modifiedNsec == other.modifiedNsec;
    }
};

class DirectoryReader {
public:
    struct Result {
        int error = 0;  // errno of the step that failed; 0 when the read succeeded
        std::vector<std::string> subdirs;
        std::vector<FileEntry> files;
        DirectoryStamp stamp;
        timespec readAt{};  // wall-clock time at the start of the read, to judge the stamp against
    };

    // Reads the directory `path` names below `root` (the drive's canonical native root). With `mounts`, a
    // directory with many subdirectories and no mount point among them is read without a look at each.
    static Result read(const std::string& root, const DosPath& path, MountWatch* mounts = nullptr);
    // The stamp of an open directory, or of `name` in it when `name` is not empty; false when it cannot be
    // read.
    static bool stampOf(int dirFd, const char* name, DirectoryStamp& stamp);
};

}  // namespace platform::files
