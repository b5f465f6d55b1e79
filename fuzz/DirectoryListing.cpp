// Fuzz target: real directory entries with any names, listed, measured and deleted through the file
// services as the search and the deletion use them.
// Input: entries separated by NUL; an entry's first byte picks its kind by its value modulo 4 ('0' a
// file, '1' a directory, '2' a symbolic link to a directory, '3' a dangling one), the rest is its
// name ("/" stands for "\", so that names holding "\" come often; cut to 255 bytes).
// Checks that a listing holds exactly the entries a DOS path can name, each once and in the right
// list, never a name holding "\"; that each subdirectory's path resolves to itself and reads; that
// each file's length is its own; and that deleting a listed file removes exactly that entry, while a
// subdirectory cannot be deleted as a file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/Error.h"
#include "platform/files/DriveTable.h"
#include "platform/files/LinuxFileSystem.h"

namespace {

using platform::files::DriveTable;
using platform::files::LinuxFileSystem;
using platform::files::Listing;
using velmora::fuzz::FuzzCheck;

constexpr std::size_t kMostEntries = 12;
constexpr std::size_t kLongestName = 255;
constexpr const char* kCase = "case";

enum class Kind { file, directory, linkToDirectory, danglingLink };

struct Made {
    Kind kind;
    std::int64_t length;  // of a file or of a link itself
};

// The drive's root: a fresh directory of its own, made once and removed at exit.
const std::string& driveRoot() {
    static const std::string root = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/velmora-fuzz-XXXXXX";
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr, "cannot make " + pattern);
        return pattern;
    }();
    static const bool removedAtExit = std::atexit([] { ::rmdir(driveRoot().c_str()); }) == 0;
    (void)removedAtExit;
    return root;
}

// The directory the entries of one input are made in, emptied and removed on every way out.
class CaseDirectory {
public:
    CaseDirectory() : path_(driveRoot() + "/" + kCase) {
        FUZZ_CHECK(::mkdir(path_.c_str(), 0755) == 0, "cannot make " + path_);
        fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        FUZZ_CHECK(fd_ >= 0, "cannot open " + path_);
    }
    ~CaseDirectory() {
        for (const auto& [name, what] : made_) {
            ::unlinkat(fd_, name.c_str(), what.kind == Kind::directory ? AT_REMOVEDIR : 0);
        }
        ::close(fd_);
        ::rmdir(path_.c_str());
    }
    CaseDirectory(const CaseDirectory&) = delete;
    CaseDirectory& operator=(const CaseDirectory&) = delete;

    void make(std::string name, Kind kind) {
        if (name.empty() || name == "." || name == ".." || made_.contains(name)) return;
        std::int64_t length = 0;
        if (makeEntry(name, kind, length)) made_[std::move(name)] = Made{kind, length};
    }
    const std::map<std::string, Made>& made() const { return made_; }
    bool exists(const std::string& name) const {
        struct stat st {};
        return ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    }

private:
    bool makeEntry(const std::string& name, Kind kind, std::int64_t& length) {
        switch (kind) {
            case Kind::file: {
                const int fd = ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
                if (fd < 0) return false;
                length = static_cast<std::int64_t>(name.size());
                const bool sized = ::ftruncate(fd, length) == 0;
                ::close(fd);
                return sized;
            }
            case Kind::directory:
                return ::mkdirat(fd_, name.c_str(), 0755) == 0;
            case Kind::linkToDirectory:
            case Kind::danglingLink: {
                const std::string_view target = kind == Kind::linkToDirectory ? ".." : "no such entry";
                length = static_cast<std::int64_t>(target.size());
                return ::symlinkat(std::string(target).c_str(), fd_, name.c_str()) == 0;
            }
        }
        return false;
    }

    std::string path_;
    int fd_ = -1;
    std::map<std::string, Made> made_;
};

template <class Call>
bool fails(Call&& call) {
    try {
        call();
    } catch (const platform::Error&) {
        return true;
    }
    return false;
}

void checkListing(LinuxFileSystem& fs, const CaseDirectory& entries, const std::string& input) {
    const std::string casePath = std::string("c:\\") + kCase;
    const auto listing = fs.readDirectory(casePath);
    FUZZ_CHECK(listing->path == casePath, input + ": listed as " + FuzzCheck::quoted(listing->path));

    std::vector<std::string> dirs;
    std::vector<std::string> files;
    for (const auto& [name, what] : entries.made()) {
        if (name.find('\\') != std::string::npos) continue;  // no DOS path can name it
        (what.kind == Kind::directory ? dirs : files).push_back(name);
    }
    std::vector<std::string> listedFiles;
    for (const auto& file : listing->files) {
        FUZZ_CHECK(file.name.find('\\') == std::string::npos,
                   input + ": listed " + FuzzCheck::quoted(file.name));
        FUZZ_CHECK(file.hidden == (file.name[0] == '.'), input + ": " + FuzzCheck::quoted(file.name));
        listedFiles.push_back(file.name);
    }
    std::sort(listedFiles.begin(), listedFiles.end());
    FUZZ_CHECK(listing->subdirs == dirs, input + ": the subdirectories differ");
    FUZZ_CHECK(listedFiles == files, input + ": the files differ");

    for (std::size_t i = 0; i < listing->subdirs.size(); ++i) {
        const std::string child = listing->childPath(i);
        const std::string detail = input + ": " + FuzzCheck::quoted(child);
        FUZZ_CHECK(fs.resolveDirectory(child, listing->path) == child, detail);
        FUZZ_CHECK(fs.readDirectory(child)->path == child, detail);
        FUZZ_CHECK(fails([&] { fs.kill(child); }) && entries.exists(listing->subdirs[i]),
                   detail + " deleted as a file");
    }
    std::vector<std::string> deleted;
    for (const std::string& name : files) {
        const std::string path = casePath + "\\" + name;
        const std::string detail = input + ": " + FuzzCheck::quoted(path);
        FUZZ_CHECK(fs.fileLen(path) == entries.made().at(name).length, detail);
        fs.setAttrNormal(path);
        fs.kill(path);
        deleted.push_back(name);
        for (const auto& [other, what] : entries.made()) {
            const bool gone = std::find(deleted.begin(), deleted.end(), other) != deleted.end();
            FUZZ_CHECK(entries.exists(other) != gone,
                       detail + ": " + FuzzCheck::quoted(other) + (gone ? " stays" : " went"));
        }
    }
    FUZZ_CHECK(fs.readDirectory(casePath)->files.empty(), input + ": deleted files still listed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const velmora::fuzz::FuzzInput in(data, size);
    CaseDirectory entries;
    for (const std::string_view field : in.fields(kMostEntries)) {
        if (field.empty()) continue;
        std::string name(field.substr(1, kLongestName));
        std::replace(name.begin(), name.end(), '/', '\\');
        name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
        entries.make(std::move(name), static_cast<Kind>(static_cast<unsigned char>(field[0]) % 4));
    }
    LinuxFileSystem fs(DriveTable::fromSpec("c=" + driveRoot()), 0);
    checkListing(fs, entries, FuzzCheck::quoted(in.text()));
    return 0;
}
