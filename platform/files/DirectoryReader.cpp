#include "platform/files/DirectoryReader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/files/DirectoryOpener.h"

namespace platform::files {

namespace {

constexpr int kStatFlags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_DONT_SYNC;

std::uint64_t deviceOf(const struct statx& sx) {
    return makedev(sx.stx_dev_major, sx.stx_dev_minor);
}

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// A subdirectory that belongs to this directory's file system, and not something mounted on it.
bool isOwnSubdirectory(const struct statx& sx, const DirectoryStamp& parent) {
    if ((sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
        (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0) {
        return false;
    }
    DirectoryStamp child;
    child.device = deviceOf(sx);
    child.mountId = (sx.stx_mask & STATX_MNT_ID) != 0 ? sx.stx_mnt_id : 0;
    return child.sameMount(parent);
}

}  // namespace

bool DirectoryReader::stampOf(int dirFd, const char* name, DirectoryStamp& stamp) {
    struct statx sx {};
    const int flags = kStatFlags | (*name == '\0' ? AT_EMPTY_PATH : 0);
    if (::statx(dirFd, name, flags, STATX_TYPE | STATX_INO | STATX_MTIME | STATX_MNT_ID, &sx) != 0) {
        return false;
    }
    if (!S_ISDIR(sx.stx_mode)) {
        errno = ENOTDIR;
        return false;
    }
    stamp.device = deviceOf(sx);
    stamp.inode = sx.stx_ino;
    stamp.mountId = (sx.stx_mask & STATX_MNT_ID) != 0 ? sx.stx_mnt_id : 0;
    stamp.modifiedSec = sx.stx_mtime.tv_sec;
    stamp.modifiedNsec = sx.stx_mtime.tv_nsec;
    return true;
}

DirectoryReader::Result DirectoryReader::read(const std::string& root, const DosPath& path, MountWatch* mounts) {
    // From this many subdirectories on, asking the mount table once is cheaper than a look at each.
    constexpr std::size_t kManySubdirectories = 8;
    Result result;
    ::clock_gettime(CLOCK_REALTIME, &result.readAt);
    const int fd = DirectoryOpener::open(root, path.names(), O_RDONLY);
    if (fd < 0) {
        result.error = -fd;
        return result;
    }
    if (!stampOf(fd, "", result.stamp)) {
        result.error = errno;
        ::close(fd);
        return result;
    }
    // Named directories (and entries of no named type) are looked at once the whole directory is read.
    std::vector<std::pair<std::string, unsigned char>> maybeSubdirs;
    alignas(dirent64) char buffer[32 * 1024];
    for (;;) {
        const ssize_t got = ::getdents64(fd, buffer, sizeof buffer);
        if (got < 0) {
            result.error = errno;
            break;
        }
        if (got == 0) {
            break;
        }
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (isDotOrDotDot(name) || std::string_view(name).find('\\') != std::string_view::npos) {
                continue;
            }
            const unsigned char type = entry->d_type;
            if (type == DT_DIR || type == DT_UNKNOWN) {
                maybeSubdirs.emplace_back(name, type);
            } else if (type == DT_REG || type == DT_LNK) {
                result.files.push_back(FileEntry{name, name[0] == '.', false});
            }
        }
    }
    bool noMountPoint = false;
    if (mounts != nullptr && result.error == 0 && maybeSubdirs.size() >= kManySubdirectories) {
        const std::shared_ptr<const MountPoints> points = mounts->current();
        noMountPoint = points != nullptr && !points->anyIn(path.nativeUnder(root));
    }
    for (auto& [name, type] : maybeSubdirs) {
        if (type == DT_DIR && noMountPoint) {
            result.subdirs.push_back(std::move(name));
            continue;
        }
        struct statx sx {};
        if (::statx(fd, name.c_str(), kStatFlags, STATX_TYPE | STATX_MNT_ID, &sx) != 0) {
            continue;  // gone since the directory was read
        }
        if (S_ISDIR(sx.stx_mode)) {
            if (isOwnSubdirectory(sx, result.stamp)) {
                result.subdirs.push_back(std::move(name));
            }
        } else if (S_ISREG(sx.stx_mode) || S_ISLNK(sx.stx_mode)) {
            result.files.push_back(FileEntry{name, name[0] == '.', false});
        }
    }
    ::close(fd);
    std::sort(result.subdirs.begin(), result.subdirs.end());
    return result;
}

}  // namespace platform::files
