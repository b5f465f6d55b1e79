/*
 * Turns a root and a list of names into a directory descriptor or a negative errno. open() first
 * tries one kernel call on the joined path, and walks the names with one openat each when that
 * call is missing or the path is too long for it. An ENOSYS answer sets a process-wide flag, which
 * open() and openBelow() read before they try the kernel again.
 */
#include "platform/files/DirectoryOpener.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

namespace platform::files {

namespace {

// Whether the kernel has openat2: learnt from the first call that answers ENOSYS.
std::atomic<bool> kernelLacksOpenat2{false};

// A directory below `dir`, through no symbolic link. The descriptor, or -errno.
int openat2(int dir, const char* path, int flags) {
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags | O_DIRECTORY | O_CLOEXEC);
    how.resolve = RESOLVE_NO_SYMLINKS;
    const long fd = ::syscall(SYS_openat2, dir, path, &how, sizeof how);
    return fd >= 0 ? static_cast<int>(fd) : -errno;
}

}  // namespace

int DirectoryOpener::open(const std::string& root, std::span<const std::string> names, int flags,
                          Method method) {
    if (method != Method::perName && !kernelLacksOpenat2.load(std::memory_order_relaxed)) {
        const int fd = openKernel(root, names, flags);
        // A path longer than one call takes (PATH_MAX): a name at a time has no such limit.
        if (fd == -ENAMETOOLONG && method == Method::automatic) {
            return openPerName(root, names, flags);
        }
        // With automatic, only -ENOSYS goes on to the walk. Other errors, such as -ELOOP for a
        // link, are answers about the path and are returned.
        if (fd != -ENOSYS || method == Method::kernel) {
            return fd;
        }
        kernelLacksOpenat2.store(true, std::memory_order_relaxed);
    }
    return openPerName(root, names, flags);
}

int DirectoryOpener::openKernel(const std::string& root, std::span<const std::string> names, int flags) {
    std::string path = root;
    for (const std::string& name : names) {
        if (path.empty() || path.back() != '/') {
            path += '/';
        }
        path += name;
    }
    return openat2(AT_FDCWD, path.c_str(), flags);
}

int DirectoryOpener::openBelow(int dir, const char* relative, int flags) {
    if (kernelLacksOpenat2.load(std::memory_order_relaxed)) {
        return -ENOSYS;
    }
    return openat2(dir, relative, flags);
}

int DirectoryOpener::openPerName(const std::string& root, std::span<const std::string> names, int flags) {
    int fd = ::open(root.c_str(), (names.empty() ? flags : O_PATH) | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -errno;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Names before the last are only passed through, and O_PATH needs no read permission on
        // them. For a, b the walk opens a with O_PATH and b with the caller's flags.
        const int step = i + 1 == names.size() ? flags : O_PATH;
        const int next = ::openat(fd, names[i].c_str(), step | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Saved at once, because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (next < 0) {
            return -err;
        }
        fd = next;
    }
    return fd;
}

}  // namespace platform::files
