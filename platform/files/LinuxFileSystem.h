// The file services over the drives of a DriveTable on Linux: DOS paths in, native calls below.
//
// What it lists: a directory's subdirectories, hidden ones included, in byte order, never a symbolic link
// and never a directory that another file system (or a bind mount) is mounted on; its regular files and
// symbolic links, the link itself and never its target, dot files marked hidden. Deleting and resetting
// attributes walk the path from the drive's root without following any symbolic link, so they act on exactly
// the entry named, on that drive. The lists never change the process's current directory.
//
// A directory is read from the disk once per visit: the file list standing where the directory list has just
// read, and the step back to a parent, are served from ListingCache, and the subdirectories of each new
// listing are read ahead on a few worker threads (ReadAhead) in the order a depth-first walk enters them.
// A listing read longer ago than ListingCache::kTrustFor (50 ms) is checked against the directory's change
// time before it is handed out; deleting through this object drops the listing of the directory it changed.
// A change made behind its back and read back within that time can go unseen; forgetListings() makes the
// next read go to the disk.
//
// The file services open an entry's directory the same safe way and keep it for the next call: the size
// total and the deletion go through a folder's entries one after the other. A kept directory serves only
// within a millisecond of being opened and checked, and a call that fails on it is tried once more on a
// fresh one, so a directory swapped or moved meanwhile is not acted on beyond that moment.
//
// One caller at a time; the worker threads are its own.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/files/DirectoryReader.h"
#include "platform/files/DriveTable.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ListingCache.h"
#include "platform/files/MountPoints.h"
#include "platform/files/ReadAhead.h"

namespace platform::files {

class LinuxFileSystem : public FileSystem {
public:
    // `readAheadThreads` 0 reads every directory on the caller's thread.
    explicit LinuxFileSystem(DriveTable drives, unsigned readAheadThreads = kReadAheadThreads);
    ~LinuxFileSystem() override;
    LinuxFileSystem(const LinuxFileSystem&) = delete;
    LinuxFileSystem& operator=(const LinuxFileSystem&) = delete;

    // Read-ahead threads by default; never more than the machine has cores.
    static constexpr unsigned kReadAheadThreads = 8;

    const std::vector<Drive>& drives() const override { return table_.drives(); }
    std::string initialDrive() const override;
    std::string initialDirectory() const override;
    std::string resolveDrive(std::string_view text) const override;
    void probeDrive(std::string_view driveText) override;
    std::string resolveDirectory(std::string_view written, std::string_view current) const override;
    std::shared_ptr<const Listing> readDirectory(const std::string& dosPath) override;
    std::int64_t fileLen(const std::string& dosPath) override;
    // Reads long lists on several threads; an entry that is anything but a plain answer (a failure, another
    // mount) is asked of fileLen afterwards, which gives its exact reason.
    std::vector<FileLength> fileLens(std::span<const std::string_view> dosPaths) override;
    void setAttrNormal(const std::string& dosPath) override;
    void kill(const std::string& dosPath) override;
    std::string curDir() const override;

    const DriveTable& driveTable() const noexcept { return table_; }
    // Drops every kept listing: the next read of any directory goes to the disk.
    void forgetListings();

private:
    struct Located {
        DosPath path;
        const Drive* drive;
    };
    // Whether `text` is a DOS path as DosPath::text() writes it, on a drive with a medium.
    bool isCanonical(std::string_view text) const;
    // The DOS path `text` names on a drive with a medium; fails for anything else.
    Located locate(std::string_view text) const;
    // Opens the directory holding the entry `at` names, for *at calls; with `checkMount`, only when it lies
    // on the entry's drive.
    int openParent(const Located& at, const std::string& dosPath, bool checkMount);
    // Runs `call(dirFd, leaf)` (0 or an errno) on the directory holding `at`'s entry, kept from the call
    // before when it is the same one and recent enough. Returns what the call returned. Without
    // `checkMount` the caller checks the mount of what it finds there.
    template <class Call>
    int inParent(const Located& at, const std::string& dosPath, bool checkMount, Call&& call);
    // Whether the kept directory lies on a read-only mount.
    bool parentReadOnly();
    void dropParent() noexcept;
    // Whether a directory read on `drive` lies on the drive's own mount.
    bool onDriveMount(const Drive& drive, const DirectoryStamp& stamp);
    bool onDriveMount(const Drive& drive, int dirFd);
    // Whether the directory at `native` on `drive` is still as a read at `readAt` found it.
    bool unchangedSince(const Drive& drive, const std::string& native, const DirectoryStamp& stamp,
                        const timespec& readAt) const;
    // Keeps a successful read's listing; nullptr when the directory lies on another mount than its drive.
    std::shared_ptr<const Listing> keep(const Drive& drive, const std::string& canonical,
                                        DirectoryReader::Result& read,
                                        ListingCache::Clock::time_point checkedAt);
    // The listing of a read made ahead, or nullptr when there is none, it failed or it is no longer fresh.
    std::shared_ptr<const Listing> fromReadAhead(const Drive& drive, const std::string& canonical,
                                                 ListingCache::Clock::time_point now);
    std::optional<DosPath> currentDirectory() const;
    // A directory opened for *at calls on its entries, kept for the next call in the same one.
    struct Cursor {
        int fd = -1;
        char letter = 0;
        std::vector<std::string> names;  // the directory's own names below the drive's root
        ListingCache::Clock::time_point openedAt;

        Cursor() = default;
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
        ~Cursor() { drop(); }
        void drop() noexcept;
        // Whether it stands open at `at` on drive `drive`, opened recently enough to serve again.
        bool serves(char drive, std::span<const std::string> at, ListingCache::Clock::time_point now) const;
        void keep(int openFd, char drive, std::span<const std::string> at);
    };
    // What one thread reading lengths side by side holds open: the drive roots it read below, and the
    // directory of the last file. It allocates nothing, so that such a thread needs no heap of its own.
    struct LengthReader {
        std::array<int, 26> roots;
        int dir = -1;
        std::string_view dirPath;  // the front of a path asked for, which outlives the reader
        ListingCache::Clock::time_point openedAt;

        LengthReader() { roots.fill(-1); }
        LengthReader(const LengthReader&) = delete;
        LengthReader& operator=(const LengthReader&) = delete;
        ~LengthReader();
    };
    // The length of a file, written canonically, on a drive whose mount is already known, read through
    // `reader`'s directory when it is the file's own; nullopt for anything else. Touches nothing but
    // `reader`, so threads may share the rest.
    std::optional<std::int64_t> plainLength(std::string_view dosPath, LengthReader& reader) const;

    DriveTable table_;
    MountWatch mounts_;  // before readAhead_, whose workers use it
    ListingCache cache_;
    std::unique_ptr<ReadAhead> readAhead_;
    struct DriveRoot {
        DirectoryStamp stamp;
        std::int64_t clockStepNs;  // how coarse the file system's modification times are
    };
    std::array<std::optional<DriveRoot>, 26> roots_;  // by letter, learnt on first use
    struct KeptParent : Cursor {
        bool mountChecked = false;     // found on the drive's own mount
        std::optional<bool> readOnly;  // learnt when first needed
    };
    KeptParent parent_;
};

}  // namespace platform::files
