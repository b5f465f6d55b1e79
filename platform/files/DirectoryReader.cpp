/*
 * Lists one directory through a single descriptor: read() opens it, stamps it, drains getdents64
 * and then settles the entries that need a statx. The time and the stamp are taken before the
 * first batch, since a stamp taken afterwards could already include a change the listing missed.
 * When getdents64 fails partway, the result carries both the error and the entries gathered so
 * far.
 */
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

// A link is reported as a link, a look does not trigger an automount, and cached attributes are
// accepted, which can spare a network file system a round trip.
constexpr int kStatFlags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_DONT_SYNC;

std::uint64_t deviceOf(const struct statx& sx) {
    return makedev(sx.stx_dev_major, sx.stx_dev_minor);
}

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// A subdirectory that belongs to this directory's file system, and not something mounted on it.
bool isOwnSubdirectory(const struct statx& sx, const DirectoryStamp& parent) {
    // The mask says whether the kernel reports this attribute at all. Where it does not, the mount
    // comparison below decides, and that tells a bind mount of the same device apart only by mount
    // id.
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
    // An empty name means dirFd itself, which statx accepts only with AT_EMPTY_PATH.
    const int flags = kStatFlags | (*name == '\0' ? AT_EMPTY_PATH : 0);
    if (::statx(dirFd, name, flags, STATX_TYPE | STATX_INO | STATX_MTIME | STATX_MNT_ID, &sx) != 0) {
        return false;
    }
    if (!S_ISDIR(sx.stx_mode)) {
        // The statx succeeded, so errno is set by hand for a caller that reads it after false, as
        // read() does.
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
    // Named directories, and entries of no named type, are looked at once the whole directory is read.
    std::vector<std::string> untyped;
    // The kernel fills this with records of varying length that are read in place as dirent64,
    // hence the alignment.
    alignas(dirent64) char buffer[32 * 1024];
    for (bool first = true;; first = false) {
        const ssize_t got = ::getdents64(fd, buffer, sizeof buffer);
        if (got < 0) {
            result.error = errno;
            break;
        }
        if (got == 0) {
            break;
        }
        if (first) {
            // Room for about as many entries as the first batch holds, most of them files.
            result.files.reserve(static_cast<std::size_t>(got) / 24);
        }
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            // Advanced before the continue below, so that a skipped entry still leads to the next
            // record.
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (isDotOrDotDot(name) || std::string_view(name).find('\\') != std::string_view::npos) {
                continue;
            }
            // DT_UNKNOWN means the file system gave no type, so a statx has to decide later.
            // Sockets, pipes and device nodes match no branch and are left out.
            const unsigned char type = entry->d_type;
            if (type == DT_DIR) {
                result.subdirs.emplace_back(name);
            } else if (type == DT_UNKNOWN) {
                untyped.emplace_back(name);
            } else if (type == DT_REG || type == DT_LNK) {
                result.files.push_back(FileEntry{name, name[0] == '.', false});
            }
        }
    }
    bool noMountPoint = false;
    // The flag stays false after a failed read, below the threshold, or when no table is
    // available. A doubtful case thus costs one statx per name instead of skipping the check.
    if (mounts != nullptr && result.error == 0 && result.subdirs.size() >= kManySubdirectories) {
        const std::shared_ptr<const MountPoints> points = mounts->current();
        noMountPoint = points != nullptr && !points->anyIn(path.nativeUnder(root));
    }
    // What the entry is now: a subdirectory of this file system to keep, a file, or neither.
    enum class Kind { subdirectory, file, other };
    const auto kindOf = [&](const std::string& name) {
        struct statx sx {};
        if (::statx(fd, name.c_str(), kStatFlags, STATX_TYPE | STATX_MNT_ID, &sx) != 0) {
            return Kind::other;  // gone since the directory was read
        }
        if (S_ISDIR(sx.stx_mode)) {
            return isOwnSubdirectory(sx, result.stamp) ? Kind::subdirectory : Kind::other;
        }
        return S_ISREG(sx.stx_mode) || S_ISLNK(sx.stx_mode) ? Kind::file : Kind::other;
    };
    // Returns true for a subdirectory and leaves its name intact. A file is moved into the result
    // here, so its name must not be used after false.
    const auto keep = [&](std::string& name) {
        const Kind kind = kindOf(name);
        if (kind == Kind::file) {
            // Read first, because the move in the next statement may empty name.
            const bool hidden = name[0] == '.';
            result.files.push_back(FileEntry{std::move(name), hidden, false});
        }
        return kind == Kind::subdirectory;
    };
    if (!noMountPoint) {
        std::erase_if(result.subdirs, [&](std::string& name) { return !keep(name); });
    }
    // These are looked at even when the table shows no mount point, since their type is still
    // open.
    for (std::string& name : untyped) {
        if (keep(name)) {
            result.subdirs.push_back(std::move(name));
        }
    }
    ::close(fd);
    // getdents64 promises no order, and the untyped names were appended late.
    std::sort(result.subdirs.begin(), result.subdirs.end());
    return result;
}

}  // namespace platform::files
