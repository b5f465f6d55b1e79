// Fuzz target: DOS paths, their native paths and the directory list's path resolution, over a fixed
// drive table with nested roots, a root holding a blank, one holding "\" and a floppy without a medium.
// Input: a DOS path, NUL, a native path, NUL, the directory the list stands at.
// Checks that a parsed path writes back as itself; that a DOS path mapped to a native one and back
// names the same entry (on the drive whose root holds it most closely); that a native path as the
// system reports one maps to the same names; and that what a directory list resolves is canonical
// and steps back to its parent.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/Error.h"
#include "platform/files/DosPath.h"
#include "platform/files/DriveTable.h"
#include "platform/files/LinuxFileSystem.h"

namespace {

using platform::files::DosPath;
using platform::files::Drive;
using platform::files::DriveTable;
using velmora::fuzz::FuzzCheck;

const DriveTable& table() {
    static const DriveTable drives = [] {
        std::vector<Drive> all;
        const auto add = [&](char letter, std::string root, bool floppy) {
            all.push_back({letter, DriveTable::textFor(letter, root), root, floppy});
        };
        add('a', "", true);
        add('c', "/", false);
        add('d', "/home", false);
        add('e', "/home/ann/usb stick", false);
        add('f', "/mnt/odd\\name", false);
        return DriveTable(std::move(all));
    }();
    return drives;
}

platform::files::LinuxFileSystem& fileSystem() {
    // No read-ahead threads: resolving paths never touches the disk.
    static platform::files::LinuxFileSystem fs(table(), 0);
    return fs;
}

std::vector<std::string_view> nonEmptyNames(std::string_view native) {
    std::vector<std::string_view> out;
    while (!native.empty()) {
        const std::size_t cut = native.find('/');
        if (cut != 0) out.push_back(native.substr(0, cut));
        if (cut == std::string_view::npos) break;
        native.remove_prefix(cut + 1);
    }
    return out;
}

std::string describe(const DosPath& path) {
    return FuzzCheck::quoted(path.text());
}

void checkParsed(std::string_view text, const DosPath& path) {
    const std::string detail = FuzzCheck::quoted(text) + " parsed as " + describe(path);
    FUZZ_CHECK(path.letter() >= 'a' && path.letter() <= 'z', detail);
    for (const std::string& name : path.names()) {
        FUZZ_CHECK(!name.empty() && name != "." && name != "..", detail);
        FUZZ_CHECK(name.find_first_of(std::string_view("\\/\0", 3)) == std::string::npos, detail);
    }
    const std::string written = path.text();
    FUZZ_CHECK(written.size() >= 3 && written[1] == ':' && written[2] == '\\', detail);
    FUZZ_CHECK(written.ends_with('\\') == path.isRoot(), detail);
    FUZZ_CHECK(written.find("\\\\") == std::string::npos, detail);
    FUZZ_CHECK(DosPath::parse(written) == path, detail);
    FUZZ_CHECK(DosPath::parse(std::string(text) + "\\") == path, detail);
    FUZZ_CHECK(DosPath::parse(std::string(text) + "\\..") == path.parent(), detail);

    const Drive* drive = table().find(path.letter());
    if (drive == nullptr) {
        FUZZ_CHECK(!table().toNative(path), detail + ": mapped on a drive the table does not have");
        return;
    }
    // The drive list's spelling of the drive stands for the letter.
    FUZZ_CHECK(table().parse(drive->text + written.substr(2)) == path, detail + " via " + drive->text);

    const std::optional<std::string> native = table().toNative(path);
    FUZZ_CHECK(native.has_value() == !drive->nativeRoot.empty(), detail);
    if (!native) return;
    FUZZ_CHECK(native->starts_with(drive->nativeRoot), detail + " -> " + FuzzCheck::quoted(*native));
    const std::optional<DosPath> back = table().toDos(*native);
    FUZZ_CHECK(back.has_value(), detail + " -> " + FuzzCheck::quoted(*native) + " has no DOS path");
    FUZZ_CHECK(table().toNative(*back) == native, detail + " -> " + describe(*back));
    // Only a drive mounted below this one may take the entry over.
    const Drive* other = table().find(back->letter());
    FUZZ_CHECK(*back == path || other->nativeRoot.size() > drive->nativeRoot.size(),
               detail + " -> " + FuzzCheck::quoted(*native) + " -> " + describe(*back));
}

// A native path as the system reports one (getcwd): absolute, no empty name, no trailing "/".
bool isCanonicalNative(std::string_view native) {
    return native == "/" ||
           (native.starts_with('/') && !native.ends_with('/') && native.find("//") == std::string_view::npos);
}

void checkNative(std::string_view native) {
    const std::optional<DosPath> path = table().toDos(native);
    if (!path || !isCanonicalNative(native)) return;
    const std::string detail = FuzzCheck::quoted(native) + " as " + describe(*path);
    for (const std::string& name : path->names()) {
        FUZZ_CHECK(name != "." && name != ".." && name.find('\\') == std::string::npos, detail);
    }
    const std::optional<std::string> again = table().toNative(*path);
    FUZZ_CHECK(again.has_value(), detail);
    FUZZ_CHECK(nonEmptyNames(*again) == nonEmptyNames(native), detail + " -> " + FuzzCheck::quoted(*again));
    FUZZ_CHECK(table().toDos(*again) == path, detail);
}

// What a directory list standing at `current` goes to when `written` is written to its Path.
std::optional<std::string> resolve(std::string_view written, std::string_view current) {
    try {
        return fileSystem().resolveDirectory(written, current);
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

void checkResolved(std::string_view written, std::string_view current) {
    const std::optional<std::string> target = resolve(written, current);
    if (!target) return;
    const std::string detail = FuzzCheck::quoted(written) + " at " + FuzzCheck::quoted(current) + " -> " +
                               FuzzCheck::quoted(*target);
    const std::optional<DosPath> path = table().parse(*target);
    FUZZ_CHECK(path && path->text() == *target, detail + " is not canonical");
    const Drive* drive = table().find(path->letter());
    FUZZ_CHECK(drive != nullptr && !drive->nativeRoot.empty(), detail + " is on no readable drive");
    FUZZ_CHECK(resolve(*target, "c:\\") == target, detail);
    FUZZ_CHECK(resolve(*target + "\\..", *target) == path->parent().text(), detail);
    if (const std::optional<DosPath> absolute = table().parse(written)) {
        FUZZ_CHECK(*path == *absolute, detail);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = velmora::fuzz::FuzzInput(data, size).fields(3);
    const std::string_view dos = velmora::fuzz::FuzzInput::field(fields, 0);
    const std::string_view native = velmora::fuzz::FuzzInput::field(fields, 1);
    const std::string_view current = fields.size() > 2 ? fields[2] : std::string_view("c:\\");

    if (const std::optional<DosPath> path = DosPath::parse(dos)) checkParsed(dos, *path);
    checkNative(native);
    checkResolved(dos, current);
    return 0;
}
