// Opens a directory below a drive's root without following any symbolic link below that root, so that a
// link swapped in for a directory between a listing and a deletion can never lead a call off the drive.
// It prefers openat2 with RESOLVE_NO_SYMLINKS (one call, checked by the kernel) and falls back to opening
// one name at a time with O_NOFOLLOW on kernels without it. Staying on the drive's mount is the caller's
// check: the descriptor's mount can be compared with the root's afterwards.
#pragma once

#include <span>
#include <string>

namespace platform::files {

class DirectoryOpener {
public:
    enum class Method { automatic, kernel, perName };

    // Opens root/names[0]/names[1]/... as a directory with `flags` (O_RDONLY to read it, O_PATH to act on its
    // entries; O_DIRECTORY and O_CLOEXEC are added). `root` is canonical: it holds no symbolic link itself.
    // Returns the descriptor, or -errno.
    static int open(const std::string& root, std::span<const std::string> names, int flags,
                    Method method = Method::automatic);

    // Opens `relative` ("a/b", or "." for `dir` itself) below the directory `dir` as openat2 does, following
    // no symbolic link. Returns the descriptor, or -errno (-ENOSYS: no openat2 here, use open()).
    static int openBelow(int dir, const char* relative, int flags);

private:
    static int openKernel(const std::string& root, std::span<const std::string> names, int flags);
    static int openPerName(const std::string& root, std::span<const std::string> names, int flags);
};

}  // namespace platform::files
