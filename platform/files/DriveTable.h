// The drives the program offers, by letter, and the map between DOS paths and native paths over them.
//
// Which mounted file systems are drives: the root file system, whatever its type, is "c:"; a mounted floppy
// (/dev/fd0, /dev/fd1) is "a:" or "b:"; every other file system mounted from a block device (/dev/...) is a
// drive, d:, e:, ... in the byte order of the mount points, up to z:. Left out: everything not backed by a
// block device (proc, sysfs, tmpfs, cgroup, overlay other than at "/", network shares), package images
// (squashfs), and what is mounted below /proc, /sys, /dev, /snap or /run (removable media under /run/media
// stay). A mount point mounted twice counts once, as its last mount.
//
// The table is data only: it does not probe drives or read directories.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/DosPath.h"
#include "platform/files/FileSystem.h"

namespace platform::files {

class DriveTable {
public:
    DriveTable() = default;
    // Kept in letter order. Fails (Error kInvalidPropertyValue) when two drives share a letter.
    explicit DriveTable(std::vector<Drive> drives);

    // Drives from a mount table in the format of /proc/self/mounts (octal escapes such as \040 decoded).
    // `usable` may turn down a mount point (the system table drops those that are not directories).
    static DriveTable fromMountTable(std::string_view mounts,
                                     const std::function<bool(const std::string&)>& usable = {});
    // Drives from "letter=native root" pairs joined by ";": "c=/srv/data;d=/media/usb;a=". An empty root is a
    // floppy drive without a medium (letters a and b only). Roots that exist are written in canonical form.
    // Fails (Error kInvalidPropertyValue) for malformed text.
    static DriveTable fromSpec(std::string_view spec);
    // VELMORA_DRIVES (pairs as above) when it is set, else the mounted file systems, plus an empty floppy
    // drive for each floppy device that has no medium mounted.
    static DriveTable system();

    // What the drive list shows: "c: [/]", "d: [/home]"; a floppy "a:" or "b:".
    static std::string textFor(char letter, std::string_view nativeRoot);
    // A field of a mount table with its octal escapes decoded.
    static std::string decodeMountField(std::string_view field);
    struct MountEntry {
        std::string device;
        std::string mountPoint;
        std::string type;
    };
    // The lines of a mount table in the format of /proc/self/mounts, in order, fields decoded.
    static std::vector<MountEntry> mountEntries(std::string_view mounts);

    const std::vector<Drive>& drives() const noexcept { return drives_; }
    // The drive of a letter in either case; nullptr when there is none.
    const Drive* find(char letter) const noexcept;

    // Parses a DOS path whose drive is written "c:", "C:" or as the drive list shows it ("c: [/]\a").
    // The letter need not name a drive of the table; see DosPath::parse for the rest.
    std::optional<DosPath> parse(std::string_view text) const;
    // The native path of a DOS path; nullopt for an unknown drive or a floppy without a medium.
    std::optional<std::string> toNative(const DosPath& path) const;
    // The DOS path of an absolute native path, on the drive whose root holds it most closely; nullopt when no
    // drive holds it or a name in it cannot be written in a DOS path (it holds "\").
    std::optional<DosPath> toDos(std::string_view nativePath) const;

private:
    std::vector<Drive> drives_;
};

}  // namespace platform::files
