/*
 * Makes and removes real directory entries through POSIX calls and keeps the listings of file
 * systems in step with them. The methods that create something build the native path, make its
 * missing parents, do the work and then call changed(), which reaches the file systems of every
 * tree through one process-wide list. Failed creation throws with the text of errno, while removal
 * passes over failures in silence, so the destructor can use it too.
 */
#include "TempTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/files/DriveTable.h"

namespace velmora::test {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("TempTree: " + what + ": " + std::strerror(errno));
}

// Makes one directory for each "/" after the first character and leaves out what follows the last
// one: "/t/a/b.bak" gives "/t" and "/t/a".
void makeParents(const std::string& path) {
    for (std::size_t cut = path.find('/', 1); cut != std::string::npos; cut = path.find('/', cut + 1)) {
        const std::string dir = path.substr(0, cut);
        // EEXIST is the normal case for the leading parts, as the tree's root and everything above
        // it are already there.
        if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
            fail("mkdir " + dir);
        }
    }
}

// Removes `name` in `dirFd`, first making every directory below it open to its owner again.
void removeAt(int dirFd, const char* name) {
    struct stat st {};
    // A link is examined as itself, so it is unlinked below and its target stays untouched. A name
    // that is already gone is no error.
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return;
    }
    // The directory must be emptied before AT_REMOVEDIR can take it, and listing and unlinking its
    // children needs the owner's read, write and search rights, hence the mode change before the
    // open.
    if (S_ISDIR(st.st_mode)) {
        ::fchmodat(dirFd, name, 0700, 0);
        const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            // On success the stream owns fd and closedir closes it; only when fdopendir fails does
            // fd need its own close.
            if (DIR* dir = ::fdopendir(fd)) {
                // Names are copied before anything is removed, because deleting entries while
                // readdir is still running could disturb the listing.
                std::vector<std::string> names;
                while (const dirent* entry = ::readdir(dir)) {
                    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                        names.emplace_back(entry->d_name);
                    }
                }
                for (const std::string& child : names) {
                    removeAt(::dirfd(dir), child.c_str());
                }
                ::closedir(dir);
            } else {
                ::close(fd);
            }
        }
        ::unlinkat(dirFd, name, AT_REMOVEDIR);
    } else {
        ::unlinkat(dirFd, name, 0);
    }
}

// The file systems built by any TempTree, told of every change made through any of them.
struct Watchers {
    std::mutex mutex;
    // Weak references, so being listed here does not keep a file system alive after its test.
    std::vector<std::weak_ptr<platform::files::LinuxFileSystem>> fileSystems;
};

Watchers& watchers() {
    static Watchers all;
    return all;
}

void watch(const std::shared_ptr<platform::files::LinuxFileSystem>& fs) {
    std::lock_guard lock(watchers().mutex);
    // Dropping expired entries at each registration keeps the list from growing over a long test
    // run.
    std::erase_if(watchers().fileSystems, [](const auto& weak) { return weak.expired(); });
    watchers().fileSystems.push_back(fs);
}

void changed() {
    std::lock_guard lock(watchers().mutex);
    for (const auto& weak : watchers().fileSystems) {
        // The locked pointer keeps the file system alive for the length of the call, even if its
        // last owner lets go meanwhile.
        if (auto fs = weak.lock()) {
            fs->forgetListings();
        }
    }
}

}  // namespace

TempTree::TempTree() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/velmora-XXXXXX";
    // mkdtemp writes the generated name over the X's in place, so pattern holds the real directory
    // name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        fail("mkdtemp " + pattern);
    }
    char resolved[PATH_MAX];
    // Resolves links in the temporary directory's own path, so root_ is canonical.
    if (::realpath(pattern.c_str(), resolved) == nullptr) {
        fail("realpath " + pattern);
    }
    root_ = resolved;
}

TempTree::~TempTree() {
    removeAt(AT_FDCWD, root_.c_str());
}

std::string TempTree::native(std::string_view relative) const {
    return relative.empty() ? root_ : root_ + "/" + std::string(relative);
}

std::string TempTree::dos(std::string_view relative) {
    std::string path = "c:\\";
    for (char c : relative) {
        path += c == '/' ? '\\' : c;
    }
    return path;
}

void TempTree::dir(std::string_view relative) {
    const std::string path = native(relative);
    // The added "/" makes makeParents create the last component as well; without it only the
    // parents would appear.
    makeParents(path + "/");
    changed();
}

void TempTree::file(std::string_view relative, std::uint64_t size) {
    const std::string path = native(relative);
    makeParents(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail("create " + path);
    }
    // O_TRUNC has already emptied an existing file, so growing it from zero leaves a hole that
    // reads as zero bytes.
    const int truncated = ::ftruncate(fd, static_cast<off_t>(size));
    ::close(fd);
    if (truncated != 0) {
        fail("size " + path);
    }
    changed();
}

void TempTree::write(std::string_view relative, std::string_view contents) {
    const std::string path = native(relative);
    makeParents(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail("create " + path);
    }
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    ::close(fd);
    // A short write counts as failure too, so a test never goes on with partial contents.
    if (written != static_cast<ssize_t>(contents.size())) {
        fail("write " + path);
    }
    changed();
}

void TempTree::symlink(std::string_view relative, std::string_view target) {
    const std::string path = native(relative);
    makeParents(path);
    if (::symlink(std::string(target).c_str(), path.c_str()) != 0) {
        fail("symlink " + path);
    }
    changed();
}

void TempTree::remove(std::string_view relative) {
    // An empty path names the root, so it would take the whole tree away.
    removeAt(AT_FDCWD, native(relative).c_str());
    changed();
}

bool TempTree::exists(std::string_view relative) const {
    struct stat st {};
    return ::lstat(native(relative).c_str(), &st) == 0;
}

std::shared_ptr<platform::files::LinuxFileSystem> TempTree::fileSystem(std::string_view moreDrives) {
    // With another tree as d: the spec reads "c=<root>;d=<other root>".
    std::string spec = "c=" + root_;
    if (!moreDrives.empty()) {
        spec.append(";").append(moreDrives);
    }
    auto fs = std::make_shared<platform::files::LinuxFileSystem>(platform::files::DriveTable::fromSpec(spec));
    watch(fs);
    return fs;
}

}  // namespace velmora::test
