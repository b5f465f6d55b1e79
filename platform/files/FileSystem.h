// What the run time's drive, directory and file lists and the program's file services need of the
// operating system, in DOS terms: drives named by letter, paths written "c:\dir\name".
// Every path that crosses this interface is a DOS path; the implementation maps it to a native one.
// A failing call throws platform::Error.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Error.h"

namespace platform::files {

struct Drive {
    char letter = 'c';        // lower case
    std::string text;         // as the drive list shows it: "c: [/]", "d: [/home]", "a:"
    std::string nativeRoot;   // "/", "/home"; empty for a floppy without a medium
    bool floppy = false;
};

struct FileEntry {
    std::string name;         // bytes as on disk, never holding "\"
    bool hidden = false;      // dot files
    bool system = false;
};

// One read of one directory. Shared, immutable: the directory list and the file list that stand
// at the same directory hold the same listing.
struct Listing {
    std::string path;                  // canonical DOS path: "c:\" at a root, else no trailing "\"
    std::vector<std::string> subdirs;  // names of the subdirectories to walk, in a stable sorted order
    std::vector<FileEntry> files;      // regular files and symbolic links, in directory order
    std::string childPath(std::size_t i) const {
        return path.back() == '\\' ? path + subdirs[i] : path + '\\' + subdirs[i];
    }
};

// A file's length, or the failure reading it gave.
struct FileLength {
    std::int64_t length = 0;
    std::optional<Error> error;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Drives in letter order.
    virtual const std::vector<Drive>& drives() const = 0;
    // The drive text the drive list shows first, and the directory the lists first stand at.
    virtual std::string initialDrive() const = 0;
    virtual std::string initialDirectory() const = 0;
    // The drive text for "c:", "C:", "c: [/]" or a DOS path on that drive; fails for an unknown drive.
    virtual std::string resolveDrive(std::string_view text) const = 0;
    // Fails when the drive's root cannot be read.
    virtual void probeDrive(std::string_view driveText) = 0;

    // The canonical DOS path that writing `written` to a directory list standing at `current` names:
    // "<drive text>\" is the root, a full DOS path names itself, "<current>\.." the parent (a root stays).
    virtual std::string resolveDirectory(std::string_view written, std::string_view current) const = 0;
    // Reads a directory (canonical DOS path); fails when it cannot be read.
    virtual std::shared_ptr<const Listing> readDirectory(const std::string& dosPath) = 0;

    virtual std::int64_t fileLen(const std::string& dosPath) = 0;
    // The lengths of many files, each as fileLen gives it, in the same order. An implementation may read
    // them in parallel; this one asks fileLen for each in turn.
    virtual std::vector<FileLength> fileLens(std::span<const std::string_view> dosPaths) {
        std::vector<FileLength> lengths(dosPaths.size());
        for (std::size_t i = 0; i < dosPaths.size(); ++i) {
            try {
                lengths[i].length = fileLen(std::string(dosPaths[i]));
            } catch (const Error& e) {
                lengths[i].error = e;
            }
        }
        return lengths;
    }
    virtual void setAttrNormal(const std::string& dosPath) = 0;
    virtual void kill(const std::string& dosPath) = 0;
    virtual std::string curDir() const = 0;
};

// Starting another program, as the read-me viewer needs it.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts the program named by the command line's first word; returns its task id at once.
    // Fails when it cannot be started.
    virtual long shell(const std::string& commandLine, int windowStyle) = 0;
};

}  // namespace platform::files
