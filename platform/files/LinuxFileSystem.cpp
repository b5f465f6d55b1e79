#include "platform/files/LinuxFileSystem.h"

#include <dirent.h>
#include <sched.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>

#include "platform/files/DirectoryOpener.h"
#include "platform/files/SystemError.h"

namespace platform::files {

namespace {

// A directory changed this close before it was read may change again within the same step of its file
// system's clock without its time showing it: such a listing is read again. FAT counts modification
// times in steps of two seconds; other file systems take the kernel's coarse clock (a tick, 10 ms at most).
constexpr std::int64_t kFatClockStepNs = 2'000'000'000;
constexpr std::int64_t kClockStepNs = 20'000'000;
constexpr long kMsdosMagic = 0x4d44;
constexpr long kExfatMagic = 0x2011BAB0;
// How long an opened and checked directory serves the file services' next calls.
constexpr auto kKeepParentFor = std::chrono::milliseconds(1);

std::int64_t nanoseconds(std::int64_t sec, std::int64_t nsec) {
    return sec * 1'000'000'000 + nsec;
}

using Target = SystemError::Target;

// Closes a descriptor on every way out.
struct Descriptor {
    int fd;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

}  // namespace

LinuxFileSystem::LinuxFileSystem(DriveTable drives, unsigned readAheadThreads)
    : table_(std::move(drives)),
      readAhead_(readAheadThreads > 0
                     ? std::make_unique<ReadAhead>(
                           std::min(readAheadThreads, std::max(1U, std::thread::hardware_concurrency())), &mounts_)
                     : nullptr) {}

LinuxFileSystem::~LinuxFileSystem() {
    dropParent();
}

void LinuxFileSystem::dropParent() noexcept {
    parent_.drop();
    parent_.mountChecked = false;
    parent_.readOnly.reset();
}

void LinuxFileSystem::Cursor::drop() noexcept {
    if (fd >= 0) {
        ::close(fd);
    }
    fd = -1;
}

bool LinuxFileSystem::Cursor::serves(char drive, std::span<const std::string> at,
                                     ListingCache::Clock::time_point now) const {
    return fd >= 0 && letter == drive && now - openedAt < kKeepParentFor && std::ranges::equal(names, at);
}

void LinuxFileSystem::Cursor::keep(int openFd, char drive, std::span<const std::string> at) {
    drop();
    fd = openFd;
    letter = drive;
    names.assign(at.begin(), at.end());
    openedAt = ListingCache::Clock::now();
}

LinuxFileSystem::LengthReader::~LengthReader() {
    for (const int fd : roots) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    if (dir >= 0) {
        ::close(dir);
    }
}

void LinuxFileSystem::forgetListings() {
    dropParent();
    cache_.clear();
    if (readAhead_) {
        readAhead_->clear();
    }
}

LinuxFileSystem::Located LinuxFileSystem::locate(std::string_view text) const {
    std::optional<DosPath> path = table_.parse(text);
    if (!path) {
        throw SystemError::make(kPathNotFound, text);
    }
    const Drive* drive = table_.find(path->letter());
    if (drive == nullptr) {
        throw SystemError::make(kDeviceUnavailable, text);
    }
    if (drive->nativeRoot.empty()) {
        throw SystemError::make(kDiskNotReady, text);
    }
    return Located{std::move(*path), drive};
}

std::optional<DosPath> LinuxFileSystem::currentDirectory() const {
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    if (!cwd) {
        return std::nullopt;
    }
    return table_.toDos(cwd.get());
}

std::string LinuxFileSystem::initialDrive() const {
    const std::vector<Drive>& all = table_.drives();
    if (all.empty()) {
        throw SystemError::make(kDeviceUnavailable, "");
    }
    if (std::optional<DosPath> cwd = currentDirectory()) {
        return table_.find(cwd->letter())->text;
    }
    for (const Drive& drive : all) {
        if (!drive.floppy) {
            return drive.text;
        }
    }
    return all.front().text;
}

std::string LinuxFileSystem::initialDirectory() const {
    const std::string drive = initialDrive();
    std::optional<DosPath> cwd = currentDirectory();
    if (cwd && table_.find(cwd->letter())->text == drive) {
        return cwd->text();
    }
    return DosPath(drive[0], {}).text();
}

std::string LinuxFileSystem::resolveDrive(std::string_view text) const {
    std::optional<DosPath> path = table_.parse(text);
    const Drive* drive = path ? table_.find(path->letter()) : nullptr;
    if (drive == nullptr) {
        throw SystemError::make(kDeviceUnavailable, text);
    }
    return drive->text;
}

void LinuxFileSystem::probeDrive(std::string_view driveText) {
    const Located at = locate(driveText);
    const auto unreadable = [&](int err) {
        return SystemError::make(err == ENOMEDIUM ? kDiskNotReady : kDeviceUnavailable, at.drive->text);
    };
    const Descriptor root(::open(at.drive->nativeRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.fd < 0) {
        throw unreadable(errno);
    }
    alignas(dirent64) char buffer[1024];
    if (::getdents64(root.fd, buffer, sizeof buffer) < 0) {
        throw unreadable(errno);
    }
}

namespace {

// The high bit of each byte of `word` that is zero, and of no other.
constexpr std::uint64_t zeroBytes(std::uint64_t word) noexcept {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((word & kLow7) + kLow7) | word | kLow7);
}

constexpr std::uint64_t bytesOf(char c) noexcept {
    return 0x0101010101010101ULL * static_cast<unsigned char>(c);
}

}  // namespace

bool LinuxFileSystem::isCanonical(std::string_view text) const {
    if (text.size() < 3 || text[0] < 'a' || text[0] > 'z' || text[1] != ':' || text[2] != '\\') {
        return false;
    }
    const Drive* drive = table_.find(text[0]);
    if (drive == nullptr || drive->nativeRoot.empty()) {
        return false;
    }
    if (text.size() == 3) {
        return true;
    }
    // Eight bytes at a time: no "/" or NUL (which no native name holds), and between the "\"s no empty
    // name, no "." and no "..". The walk asks this several times a directory.
    const std::string_view names = text.substr(3);
    const char* const p = names.data();
    const std::size_t n = names.size();
    std::size_t start = 0;
    const auto nameEndsAt = [&](std::size_t end) {
        const std::size_t length = end - start;
        start = end + 1;
        return length != 0 && !(p[end - length] == '.' && (length == 1 || (length == 2 && p[end - 1] == '.')));
    };
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        if ((zeroBytes(word) | zeroBytes(word ^ bytesOf('/'))) != 0) {
            return false;
        }
        for (std::uint64_t cuts = zeroBytes(word ^ bytesOf('\\')); cuts != 0; cuts &= cuts - 1) {
            if (!nameEndsAt(i + static_cast<std::size_t>(__builtin_ctzll(cuts)) / 8)) {
                return false;
            }
        }
    }
    for (; i < n; ++i) {
        if (p[i] == '/' || p[i] == '\0') {
            return false;
        }
        if (p[i] == '\\' && !nameEndsAt(i)) {
            return false;
        }
    }
    return nameEndsAt(n);
}

std::string LinuxFileSystem::resolveDirectory(std::string_view written, std::string_view current) const {
    // The walk writes a listing's own child paths and "<path>\..": both are read off the text. A
    // canonical path never ends in "\..", so that is looked at first.
    if (written.ends_with("\\..")) {
        std::string_view up = written.substr(0, written.size() - 3);
        if (up.size() == 2 && up[1] == ':') {
            up = written.substr(0, 3);  // "c:\.." is the root
        }
        if (isCanonical(up)) {
            const std::size_t cut = up.rfind('\\');
            return std::string(cut == 2 ? up.substr(0, 3) : up.substr(0, cut));
        }
    } else if (isCanonical(written)) {
        return std::string(written);
    }
    if (table_.parse(written)) {
        return locate(written).path.text();
    }
    // Without a drive the text is taken from `current`, or from its drive's root after a leading "\".
    const Located base = locate(current);
    const std::string from =
        written.starts_with('\\') ? DosPath(base.path.letter(), {}).text() : base.path.text();
    return locate(from + '\\' + std::string(written)).path.text();
}

bool LinuxFileSystem::onDriveMount(const Drive& drive, const DirectoryStamp& stamp) {
    std::optional<DriveRoot>& root = roots_[static_cast<std::size_t>(drive.letter - 'a')];
    if (root && root->stamp.sameMount(stamp)) {
        return true;
    }
    // The drive may have been mounted again since: learn its root afresh before turning the directory down.
    DirectoryStamp fresh;
    if (!DirectoryReader::stampOf(AT_FDCWD, drive.nativeRoot.c_str(), fresh)) {
        return false;
    }
    struct statfs fs {};
    const bool fat =
        ::statfs(drive.nativeRoot.c_str(), &fs) == 0 &&
        (static_cast<long>(fs.f_type) == kMsdosMagic || static_cast<long>(fs.f_type) == kExfatMagic);
    root = DriveRoot{fresh, fat ? kFatClockStepNs : kClockStepNs};
    return fresh.sameMount(stamp);
}

bool LinuxFileSystem::unchangedSince(const Drive& drive, const std::string& native,
                                     const DirectoryStamp& stamp, const timespec& readAt) const {
    const std::optional<DriveRoot>& root = roots_[static_cast<std::size_t>(drive.letter - 'a')];
    const std::int64_t step = root ? root->clockStepNs : kFatClockStepNs;
    DirectoryStamp now;
    return DirectoryReader::stampOf(AT_FDCWD, native.c_str(), now) && now.sameContents(stamp) &&
           nanoseconds(now.modifiedSec, now.modifiedNsec) < nanoseconds(readAt.tv_sec, readAt.tv_nsec) - step;
}

std::shared_ptr<const Listing> LinuxFileSystem::keep(const Drive& drive, const std::string& canonical,
                                                     DirectoryReader::Result& read,
                                                     ListingCache::Clock::time_point checkedAt) {
    if (!onDriveMount(drive, read.stamp)) {
        return nullptr;
    }
    auto listing =
        std::make_shared<const Listing>(Listing{canonical, std::move(read.subdirs), std::move(read.files)});
    cache_.put(listing, read.stamp, read.readAt, checkedAt);
    return listing;
}

std::shared_ptr<const Listing> LinuxFileSystem::fromReadAhead(const Drive& drive, const std::string& canonical,
                                                              ListingCache::Clock::time_point now) {
    std::optional<ReadAhead::Done> done = readAhead_ ? readAhead_->take(canonical) : std::nullopt;
    if (!done || done->result.error != 0) {
        return nullptr;
    }
    DirectoryReader::Result& read = done->result;
    const bool trusted = now - done->startedAt < ListingCache::kTrustFor;
    if (!trusted) {
        const std::optional<DosPath> path = DosPath::parse(canonical);
        if (!path || !unchangedSince(drive, path->nativeUnder(drive.nativeRoot), read.stamp, read.readAt)) {
            return nullptr;
        }
    }
    // Its subdirectories were queued by the worker that read it.
    return keep(drive, canonical, read, trusted ? done->startedAt : now);
}

std::shared_ptr<const Listing> LinuxFileSystem::readDirectory(const std::string& dosPath) {
    const ListingCache::Clock::time_point now = ListingCache::Clock::now();
    const auto unchanged = [this](const ListingCache::Kept& kept) {
        const std::optional<DosPath> path = table_.parse(kept.listing->path);
        const Drive* drive = path ? table_.find(path->letter()) : nullptr;
        return drive != nullptr && !drive->nativeRoot.empty() &&
               unchangedSince(*drive, path->nativeUnder(drive->nativeRoot), kept.stamp, kept.readAt);
    };
    // Most reads name a directory as a listing spells it: found without taking the text apart.
    if (std::shared_ptr<const Listing> kept = cache_.find(dosPath, now, unchanged)) {
        return kept;
    }
    // A path written as a listing writes it names its drive by its first letter: what was read ahead is
    // handed out without taking the text apart.
    if (isCanonical(dosPath)) {
        if (std::shared_ptr<const Listing> ahead = fromReadAhead(*table_.find(dosPath[0]), dosPath, now)) {
            return ahead;
        }
    }
    const Located at = locate(dosPath);
    const std::string canonical = at.path.text();
    if (canonical != dosPath) {
        if (std::shared_ptr<const Listing> kept = cache_.find(canonical, now, unchanged)) {
            return kept;
        }
        if (std::shared_ptr<const Listing> ahead = fromReadAhead(*at.drive, canonical, now)) {
            return ahead;
        }
    }
    DirectoryReader::Result read = DirectoryReader::read(at.drive->nativeRoot, at.path, &mounts_);
    if (read.error != 0) {
        throw SystemError::fromErrno(read.error, Target::directory, canonical);
    }
    std::shared_ptr<const Listing> listing = keep(*at.drive, canonical, read, now);
    if (!listing) {
        throw SystemError::make(kPathNotFound, canonical);
    }
    if (readAhead_) {
        readAhead_->request(at.drive->nativeRoot, listing->path, listing->subdirs);
    }
    return listing;
}

namespace {

// An entry's length, type and mount, the entry itself and never what a link names. 0 or an errno.
int entryOf(int dir, const char* leaf, struct statx& sx, DirectoryStamp& mount) {
    if (::statx(dir, leaf, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_SIZE | STATX_MNT_ID, &sx) !=
        0) {
        return errno;
    }
    mount.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    mount.mountId = (sx.stx_mask & STATX_MNT_ID) != 0 ? sx.stx_mnt_id : 0;
    return 0;
}

}  // namespace

std::int64_t LinuxFileSystem::fileLen(const std::string& dosPath) {
    const Located at = locate(dosPath);
    struct statx sx {};
    DirectoryStamp mount;
    // The entry's own mount tells that it lies on the drive: its directory needs no check of its own.
    const int err = inParent(at, dosPath, false,
                             [&](int dir, const char* leaf) { return entryOf(dir, leaf, sx, mount); });
    if (err != 0) {
        throw SystemError::fromErrno(err, Target::file, dosPath);
    }
    if (!onDriveMount(*at.drive, mount)) {
        throw SystemError::make(kPathNotFound, dosPath);
    }
    if (S_ISDIR(sx.stx_mode)) {
        throw SystemError::make(kFileNotFound, dosPath);
    }
    return static_cast<std::int64_t>(sx.stx_size);
}

std::optional<std::int64_t> LinuxFileSystem::plainLength(std::string_view dosPath, LengthReader& reader) const {
    if (dosPath.size() <= 3 || !isCanonical(dosPath)) {
        return std::nullopt;
    }
    const std::size_t drive = static_cast<std::size_t>(dosPath[0] - 'a');
    const std::optional<DriveRoot>& root = roots_[drive];
    if (!root) {
        return std::nullopt;
    }
    // Names are copied into buffers on the stack: a longer path takes the one-at-a-time way.
    constexpr std::size_t kBuffer = 4096;
    const std::size_t cut = dosPath.rfind('\\');
    const std::string_view dirPath = dosPath.substr(0, std::max<std::size_t>(cut, 3));
    const std::string_view leaf = dosPath.substr(cut + 1);
    if (dirPath.size() >= kBuffer || leaf.size() >= kBuffer) {
        return std::nullopt;
    }
    const ListingCache::Clock::time_point now = ListingCache::Clock::now();
    if (reader.dir < 0 || reader.dirPath != dirPath || now - reader.openedAt >= kKeepParentFor) {
        if (reader.dir >= 0) {
            ::close(reader.dir);
            reader.dir = -1;
        }
        int& rootFd = reader.roots[drive];
        if (rootFd < 0) {
            rootFd = ::open(table_.find(dosPath[0])->nativeRoot.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        char relative[kBuffer];
        if (cut > 2) {
            std::ranges::replace_copy(dirPath.substr(3), relative, '\\', '/');
            relative[dirPath.size() - 3] = '\0';
        } else {
            std::ranges::copy(".", relative);
        }
        reader.dir = rootFd < 0 ? -1 : DirectoryOpener::openBelow(rootFd, relative, O_PATH);
        if (reader.dir < 0) {
            reader.dir = -1;
            return std::nullopt;
        }
        reader.dirPath = dirPath;
        reader.openedAt = now;
    }
    char name[kBuffer];
    std::ranges::copy(leaf, name);
    name[leaf.size()] = '\0';
    struct statx sx {};
    DirectoryStamp mount;
    if (entryOf(reader.dir, name, sx, mount) != 0 || S_ISDIR(sx.stx_mode) || !root->stamp.sameMount(mount)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(sx.stx_size);
}

std::vector<FileLength> LinuxFileSystem::fileLens(std::span<const std::string_view> dosPaths) {
    // Below this a thread costs more than it saves.
    constexpr std::size_t kSideBySideFrom = 512;
    // Entries handed out at a time: neighbours in the list mostly share a directory.
    constexpr std::size_t kBlock = 64;
    constexpr unsigned kMostThreads = 16;
    std::vector<FileLength> lengths(dosPaths.size());
    std::vector<char> plain(dosPaths.size(), 0);
    const unsigned threads =
        std::min({kMostThreads, std::max(1U, std::thread::hardware_concurrency()),
                  static_cast<unsigned>((dosPaths.size() + kBlock - 1) / kBlock)});
    if (dosPaths.size() >= kSideBySideFrom && threads > 1) {
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            LengthReader reader;
            for (;;) {
                const std::size_t begin = next.fetch_add(kBlock, std::memory_order_relaxed);
                if (begin >= dosPaths.size()) {
                    return;
                }
                const std::size_t end = std::min(begin + kBlock, dosPaths.size());
                for (std::size_t i = begin; i < end; ++i) {
                    if (std::optional<std::int64_t> length = plainLength(dosPaths[i], reader)) {
                        lengths[i].length = *length;
                        plain[i] = 1;
                    }
                }
            }
        };
        std::vector<std::jthread> helpers;
        try {
            for (unsigned t = 1; t < threads; ++t) {
                helpers.emplace_back([&] {
                    // A descriptor table of its own: every open and close takes the table's lock, which
                    // the threads would otherwise fight over. Its descriptors never leave the thread.
                    // (ThreadSanitizer follows descriptors by number, as if there were one table.)
#ifndef __SANITIZE_THREAD__
                    (void)::unshare(CLONE_FILES);
#endif
                    work();
                });
            }
        } catch (const std::system_error&) {
            // Fewer threads: the blocks are shared by those that started.
        }
        work();
    }
    for (std::size_t i = 0; i < dosPaths.size(); ++i) {
        if (plain[i] != 0) {
            continue;
        }
        try {
            lengths[i].length = fileLen(std::string(dosPaths[i]));
        } catch (const Error& e) {
            lengths[i].error = e;
        }
    }
    return lengths;
}

int LinuxFileSystem::openParent(const Located& at, const std::string& dosPath, bool checkMount) {
    if (at.path.isRoot()) {
        throw SystemError::make(kFileNotFound, dosPath);
    }
    const std::vector<std::string>& names = at.path.names();
    const int fd =
        DirectoryOpener::open(at.drive->nativeRoot, std::span(names).first(names.size() - 1), O_PATH);
    if (fd < 0) {
        throw SystemError::fromErrno(-fd, Target::directory, dosPath);
    }
    if (checkMount && !onDriveMount(*at.drive, fd)) {
        ::close(fd);
        throw SystemError::make(kPathNotFound, dosPath);
    }
    return fd;
}

bool LinuxFileSystem::onDriveMount(const Drive& drive, int dirFd) {
    DirectoryStamp stamp;
    return DirectoryReader::stampOf(dirFd, "", stamp) && onDriveMount(drive, stamp);
}

template <class Call>
int LinuxFileSystem::inParent(const Located& at, const std::string& dosPath, bool checkMount, Call&& call) {
    if (at.path.isRoot()) {
        throw SystemError::make(kFileNotFound, dosPath);
    }
    const std::vector<std::string>& names = at.path.names();
    const auto parentNames = std::span(names).first(names.size() - 1);
    bool kept = parent_.serves(at.drive->letter, parentNames, ListingCache::Clock::now());
    if (kept && checkMount && !parent_.mountChecked) {
        parent_.mountChecked = kept = onDriveMount(*at.drive, parent_.fd);
    }
    if (kept) {
        const int err = call(parent_.fd, names.back().c_str());
        if (err == 0) {
            return 0;
        }
        // The directory may have been replaced since it was opened: the answer counts only on a fresh one.
    }
    dropParent();
    parent_.keep(openParent(at, dosPath, checkMount), at.drive->letter, parentNames);
    parent_.mountChecked = checkMount;
    return call(parent_.fd, names.back().c_str());
}

bool LinuxFileSystem::parentReadOnly() {
    if (!parent_.readOnly) {
        struct statvfs fs {};
        parent_.readOnly = ::fstatvfs(parent_.fd, &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0;
    }
    return *parent_.readOnly;
}

void LinuxFileSystem::setAttrNormal(const std::string& dosPath) {
    const Located at = locate(dosPath);
    struct stat st {};
    int dir = -1;
    // The entry itself, whatever it is, without following it: a link found here is left as it is.
    const int err = inParent(at, dosPath, true, [&](int fd, const char* leaf) {
        dir = fd;
        return ::fstatat(fd, leaf, &st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
    });
    if (err != 0) {
        throw SystemError::fromErrno(err, Target::file, dosPath);
    }
    if (S_ISLNK(st.st_mode)) {
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        throw SystemError::make(kFileNotFound, dosPath);
    }
    if ((st.st_mode & S_IWUSR) != 0) {
        // Already normal; a write-protected medium still refuses, as the change itself would.
        if (parentReadOnly()) {
            throw SystemError::fromErrno(EROFS, Target::file, dosPath);
        }
        return;
    }
    const char* leaf = at.path.names().back().c_str();
    const Descriptor entry(::openat(dir, leaf, O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (entry.fd < 0 || ::fstat(entry.fd, &st) != 0) {
        throw SystemError::fromErrno(errno, Target::file, dosPath);
    }
    if (S_ISLNK(st.st_mode)) {
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        throw SystemError::make(kFileNotFound, dosPath);
    }
    const mode_t mode = (st.st_mode & 07777) | S_IWUSR;
    // Through the descriptor, so that nothing renamed in meanwhile is changed instead.
    const std::string self = "/proc/self/fd/" + std::to_string(entry.fd);
    if (::chmod(self.c_str(), mode) == 0) {
        return;
    }
    if (errno != ENOENT) {
        throw SystemError::fromErrno(errno, Target::file, dosPath);
    }
    // No /proc: open the file for reading and make sure it is still the one looked at.
    const Descriptor file(::openat(dir, leaf, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat again {};
    if (file.fd < 0 || ::fstat(file.fd, &again) != 0) {
        throw SystemError::fromErrno(errno, Target::file, dosPath);
    }
    if (again.st_dev != st.st_dev || again.st_ino != st.st_ino) {
        throw SystemError::make(kPathFileAccessError, dosPath);
    }
    if (::fchmod(file.fd, mode) != 0) {
        throw SystemError::fromErrno(errno, Target::file, dosPath);
    }
}

void LinuxFileSystem::kill(const std::string& dosPath) {
    const Located at = locate(dosPath);
    const int err = inParent(at, dosPath, true, [](int dir, const char* leaf) {
        return ::unlinkat(dir, leaf, 0) == 0 ? 0 : errno;
    });
    if (err != 0) {
        throw SystemError::fromErrno(err, Target::file, dosPath);
    }
    const std::string parent = at.path.parent().text();
    cache_.forget(parent);
    if (readAhead_) {
        readAhead_->forget(parent);
    }
}

std::string LinuxFileSystem::curDir() const {
    std::optional<DosPath> cwd = currentDirectory();
    if (!cwd) {
        throw SystemError::make(kPathNotFound, "the current directory");
    }
    return cwd->text();
}

}  // namespace platform::files
