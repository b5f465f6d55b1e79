// Fuzz target: the drive table read from a mount table (the format of /proc/self/mounts).
// Input: the table's text.
// Checks that any text gives a table rather than a failure; that its drives are sorted, unique and
// spelt as the drive list shows them, c: being "/" and only a: and b: floppies; that each drive's root
// maps to that drive's root; and that the drives written out again as a mount table (mount points
// escaped as the kernel escapes them) read back as the same drives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/Error.h"
#include "platform/files/DriveTable.h"

namespace {

using platform::files::Drive;
using platform::files::DriveTable;
using velmora::fuzz::FuzzCheck;

// A mount point as the kernel writes it: blank, tab, newline and backslash as three octal digits.
std::string escaped(std::string_view field) {
    std::string out;
    for (const char c : field) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
            const auto u = static_cast<unsigned char>(c);
            out += '\\';
            out += static_cast<char>('0' + (u >> 6));
            out += static_cast<char>('0' + ((u >> 3) & 7));
            out += static_cast<char>('0' + (u & 7));
        } else {
            out += c;
        }
    }
    return out;
}

std::string describe(const Drive& drive) {
    return std::string(1, drive.letter) + " " + FuzzCheck::quoted(drive.text) + " " +
           FuzzCheck::quoted(drive.nativeRoot) + (drive.floppy ? " floppy" : "");
}

bool sameDrives(const std::vector<Drive>& a, const std::vector<Drive>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].letter != b[i].letter || a[i].text != b[i].text || a[i].nativeRoot != b[i].nativeRoot ||
            a[i].floppy != b[i].floppy) {
            return false;
        }
    }
    return true;
}

DriveTable read(std::string_view mounts, std::string_view input) {
    try {
        return DriveTable::fromMountTable(mounts);
    } catch (const platform::Error& e) {
        FUZZ_CHECK(false, "mount table " + FuzzCheck::quoted(input) + " failed: " + e.what());
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view mounts = velmora::fuzz::FuzzInput(data, size).text();
    const std::string input = FuzzCheck::quoted(mounts);
    const DriveTable table = read(mounts, mounts);
    const std::vector<Drive>& drives = table.drives();

    std::string again;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const Drive& drive = drives[i];
        const std::string detail = input + ": " + describe(drive);
        FUZZ_CHECK(drive.letter >= 'a' && drive.letter <= 'z', detail);
        FUZZ_CHECK(i == 0 || drives[i - 1].letter < drive.letter, detail);
        FUZZ_CHECK(drive.text == DriveTable::textFor(drive.letter, drive.nativeRoot), detail);
        FUZZ_CHECK(drive.floppy == (drive.letter == 'a' || drive.letter == 'b'), detail);
        FUZZ_CHECK(drive.nativeRoot.starts_with('/'), detail);
        FUZZ_CHECK((drive.letter == 'c') == (drive.nativeRoot == "/"), detail);
        // A NUL would cut the root short where the system takes it: another directory than the one mounted.
        FUZZ_CHECK(drive.nativeRoot.find('\0') == std::string::npos, detail);
        FUZZ_CHECK(DriveTable::decodeMountField(escaped(drive.nativeRoot)) == drive.nativeRoot, detail);
        const auto root = table.toDos(drive.nativeRoot);
        FUZZ_CHECK(root && root->letter() == drive.letter && root->isRoot(), detail);
        const char* device = drive.letter == 'a'   ? "/dev/fd0"
                             : drive.letter == 'b' ? "/dev/fd1"
                                                   : "/dev/vda1";
        again += std::string(device) + " " + escaped(drive.nativeRoot) + " ext4 rw 0 0\n";
    }
    const DriveTable reread = read(again, again);
    FUZZ_CHECK(sameDrives(reread.drives(), drives), input + " written again as " + FuzzCheck::quoted(again));
    return 0;
}
