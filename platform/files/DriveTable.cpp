#include "platform/files/DriveTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

#include "platform/Error.h"

namespace platform::files {

namespace {

bool isFloppyLetter(char letter) {
    return letter == 'a' || letter == 'b';
}

bool isUnder(std::string_view path, std::string_view dir) {
    return path == dir || (path.size() > dir.size() && path.starts_with(dir) && path[dir.size()] == '/');
}

// File systems that come from a block device yet are no drive a user would name.
bool isExcludedType(std::string_view type) {
    return type == "squashfs";
}

bool isSystemMountPoint(std::string_view mountPoint) {
    // Tested first, because the list below would drop it together with the rest of /run.
    if (isUnder(mountPoint, "/run/media")) {
        return false;
    }
    for (std::string_view dir : {"/proc", "/sys", "/dev", "/snap", "/run"}) {
        if (isUnder(mountPoint, dir)) {
            return true;
        }
    }
    return false;
}

// A run of blanks counts as one separator, so no field is empty. The views point into the text
// behind line, which must outlive them.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
            ++pos;
        }
        const std::size_t start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') {
            ++pos;
        }
        if (pos > start) {
            fields.push_back(line.substr(start, pos - start));
        }
    }
    return fields;
}

// DirectoryOpener's kernel call refuses symbolic links in the whole path, root included, so links
// in a root are resolved here. A root that realpath cannot resolve is kept as given.
std::string canonical(const std::string& root) {
    char resolved[PATH_MAX];
    return ::realpath(root.c_str(), resolved) != nullptr ? std::string(resolved) : root;
}

Error badSpec(std::string_view spec) {
    return Error(kInvalidPropertyValue, "Invalid property value: drive table \"" + std::string(spec) + "\"");
}

// Reads until end of file rather than asking for a size, which files under /proc do not report
// usefully. A failed open gives empty text, and a failed read gives what came before it.
std::string readWholeFile(const char* path) {
    std::string text;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return text;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

}  // namespace

DriveTable::DriveTable(std::vector<Drive> drives) : drives_(std::move(drives)) {
    std::sort(drives_.begin(), drives_.end(),
              [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
    // Looks at neighbours only, so it depends on the sort above to bring equal letters together.
    const auto twin = std::adjacent_find(drives_.begin(), drives_.end(),
                                         [](const Drive& a, const Drive& b) { return a.letter == b.letter; });
    if (twin != drives_.end()) {
        throw Error(kInvalidPropertyValue,
                    std::string("Invalid property value: drive ") + twin->letter + ": twice");
    }
}

std::string DriveTable::textFor(char letter, std::string_view nativeRoot) {
    std::string text{DosPath::lower(letter), ':'};
    // Tests the letter after lowering, so "A" counts as a floppy as well.
    if (!isFloppyLetter(text[0])) {
        text.append(" [").append(nativeRoot).append("]");
    }
    return text;
}

std::string DriveTable::decodeMountField(std::string_view field) {
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // "\040" becomes 0 * 64 + 4 * 8 + 0 = 32, a space, and the added 3 plus the loop's own
        // step passes all four characters. A backslash without three octal digits after it is
        // copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
            isOctal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<DriveTable::MountEntry> DriveTable::mountEntries(std::string_view mounts) {
    std::vector<MountEntry> entries;
    while (!mounts.empty()) {
        const std::size_t end = mounts.find('\n');
        // Lines and fields are cut before decoding, so an escaped space or line break stays inside
        // its field.
        const std::vector<std::string_view> fields = splitFields(mounts.substr(0, end));
        mounts = end == std::string_view::npos ? std::string_view{} : mounts.substr(end + 1);
        // Blank and short lines are passed over without an error.
        if (fields.size() >= 3) {
            entries.push_back({decodeMountField(fields[0]), decodeMountField(fields[1]), std::string(fields[2])});
        }
    }
    return entries;
}

DriveTable DriveTable::fromMountTable(std::string_view mounts,
                                      const std::function<bool(const std::string&)>& usable) {
    struct Mount {
        std::string device;
        std::string type;
    };
    // By mount point, in byte order; a later mount on the same point hides the earlier one.
    std::map<std::string, Mount> table;
    // The whole table is settled before the filters below run. A tmpfs mounted over a disk's mount
    // point therefore replaces the disk, and neither becomes a drive.
    for (MountEntry& entry : mountEntries(mounts)) {
        table[std::move(entry.mountPoint)] = {std::move(entry.device), std::move(entry.type)};
    }

    std::vector<Drive> drives;
    // Advances only when a drive takes the letter, so skipped mounts leave no gap. With block
    // devices on /mnt/b and /home, /home becomes d: and /mnt/b becomes e:. A new mount that sorts
    // earlier shifts the letters after it.
    char next = 'd';
    for (const auto& [mountPoint, mount] : table) {
        // A decoded NUL would cut the point short wherever the system is handed it: another directory.
        if (mountPoint.empty() || mountPoint[0] != '/' || mountPoint.find('\0') != std::string::npos ||
            (usable && !usable(mountPoint))) {
            continue;
        }
        if (mountPoint == "/") {
            drives.push_back({'c', textFor('c', mountPoint), mountPoint, false});
        } else if (mount.device == "/dev/fd0" || mount.device == "/dev/fd1") {
            const char letter = mount.device == "/dev/fd0" ? 'a' : 'b';
            // One floppy mounted in two places would otherwise bring its letter twice, and the
            // constructor would throw. The mount point later in byte order is the one kept.
            std::erase_if(drives, [letter](const Drive& d) { return d.letter == letter; });
            drives.push_back({letter, textFor(letter, mountPoint), mountPoint, true});
        } else if (mount.device.starts_with("/dev/") && !isExcludedType(mount.type) &&
                   !isSystemMountPoint(mountPoint) && next <= 'z') {
            drives.push_back({next, textFor(next, mountPoint), mountPoint, false});
            // Once z: is given out, next lies past 'z' and further block devices get no drive.
            ++next;
        }
    }
    return DriveTable(std::move(drives));
}

DriveTable DriveTable::fromSpec(std::string_view spec) {
    std::vector<Drive> drives;
    while (!spec.empty()) {
        const std::size_t end = spec.find(';');
        const std::string_view pair = spec.substr(0, end);
        spec = end == std::string_view::npos ? std::string_view{} : spec.substr(end + 1);
        // In "c=/srv;;a=" the empty piece between the semicolons is skipped, c gets the canonical
        // form of /srv, and a gets an empty root.
        if (pair.empty()) {
            continue;
        }
        if (pair.size() < 2 || pair[1] != '=') {
            throw badSpec(pair);
        }
        const char letter = DosPath::lower(pair[0]);
        const std::string root(pair.substr(2));
        const bool floppy = isFloppyLetter(letter);
        if (letter < 'a' || letter > 'z' || (root.empty() && !floppy) || (!root.empty() && root[0] != '/')) {
            throw badSpec(pair);
        }
        const std::string nativeRoot = root.empty() ? root : canonical(root);
        drives.push_back({letter, textFor(letter, nativeRoot), nativeRoot, floppy});
    }
    return DriveTable(std::move(drives));
}

DriveTable DriveTable::system() {
    // A variable that is set but empty counts as unset. Malformed text throws from here and does
    // not fall back to the mounted file systems.
    if (const char* spec = std::getenv("VELMORA_DRIVES"); spec != nullptr && *spec != '\0') {
        return fromSpec(spec);
    }
    // A bind mount can also sit on a plain file, which could not be listed as a drive.
    const auto isDirectory = [](const std::string& mountPoint) {
        struct stat st {};
        return ::stat(mountPoint.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    };
    DriveTable table = fromMountTable(readWholeFile("/proc/self/mounts"), isDirectory);
    std::vector<Drive> drives = table.drives_;
    // A letter already in the table has its medium mounted and is left alone, so the drives added
    // here cannot repeat a letter. They go into a copy that is built into a table again, which
    // restores the letter order.
    for (const auto& [letter, device] : {std::pair{'a', "/dev/fd0"}, std::pair{'b', "/dev/fd1"}}) {
        struct stat st {};
        if (table.find(letter) == nullptr && ::stat(device, &st) == 0 && S_ISBLK(st.st_mode)) {
            drives.push_back({letter, textFor(letter, ""), "", true});
        }
    }
    return DriveTable(std::move(drives));
}

const Drive* DriveTable::find(char letter) const noexcept {
    letter = DosPath::lower(letter);
    for (const Drive& drive : drives_) {
        if (drive.letter == letter) {
            return &drive;
        }
    }
    return nullptr;
}

std::optional<DosPath> DriveTable::parse(std::string_view text) const {
    if (text.size() < 2 || text[1] != ':') {
        return std::nullopt;
    }
    std::string_view rest = text.substr(2);
    if (const Drive* drive = find(text[0]); drive != nullptr && drive->text.size() > 2) {
        // For "c: [/]\a" the suffix is " [/]", and removing it leaves "\a". A floppy's text is
        // just its letter and colon, so it has no suffix to remove. A label that does not match,
        // such as " [/old]", stays in the text and makes DosPath::parse fail on its "/".
        const std::string_view suffix = std::string_view(drive->text).substr(2);
        if (rest.starts_with(suffix)) {
            rest.remove_prefix(suffix.size());
        }
    }
    return DosPath::parse(text[0], rest);
}

std::optional<std::string> DriveTable::toNative(const DosPath& path) const {
    const Drive* drive = find(path.letter());
    // An empty root has to stop here: nativeUnder() would join it with the name a to "/a", a path
    // on the system's own root.
    if (drive == nullptr || drive->nativeRoot.empty()) {
        return std::nullopt;
    }
    return path.nativeUnder(drive->nativeRoot);
}

std::optional<DosPath> DriveTable::toDos(std::string_view nativePath) const {
    const Drive* best = nullptr;
    for (const Drive& drive : drives_) {
        const std::string_view root = drive.nativeRoot;
        const bool holds = root == "/" ? nativePath.starts_with('/') : isUnder(nativePath, root);
        // The longest root wins: with c: on / and d: on /home, "/home/ann" lies under both and
        // goes to d:. If two letters share one root, the strict comparison keeps the first in
        // letter order.
        if (!root.empty() && holds && (best == nullptr || root.size() > best->nativeRoot.size())) {
            best = &drive;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    // Below "/" the rest of "/home/ann" is "home/ann", while below "/home" it is "/ann". The loop
    // skips the empty name before a leading slash, so both forms work.
    std::string_view rest = nativePath.substr(best->nativeRoot.size());
    std::vector<std::string> names;
    while (!rest.empty()) {
        const std::size_t cut = rest.find('/');
        const std::string_view name = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        if (name.empty()) {
            continue;
        }
        // Dots are refused here, not resolved as in DosPath::parse, since a native ".." after a
        // symbolic link need not lead back to the name before it.
        if (name == "." || name == ".." || name.find('\\') != std::string_view::npos) {
            return std::nullopt;
        }
        names.emplace_back(name);
    }
    return DosPath(best->letter, std::move(names));
}

}  // namespace platform::files
