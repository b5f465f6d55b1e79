// Fuzz target: the drive table given as "letter=root" pairs joined by ";" (VELMORA_DRIVES).
// Input: the text, up to its first NUL, as the environment would pass it.
// Checks that malformed text fails only with "Invalid property value"; that the drives are sorted,
// unique and spelt as the drive list shows them, with an empty root only for a floppy; and that the
// table written back as text reads as the same table.
#include <cstddef>
#include <cstdint>
#include <optional>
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

std::optional<DriveTable> read(std::string_view text) {
    try {
        return DriveTable::fromSpec(text);
    } catch (const platform::Error& e) {
        FUZZ_CHECK(e.number() == platform::kInvalidPropertyValue,
                   FuzzCheck::quoted(text) + " failed with " + std::to_string(e.number()));
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = velmora::fuzz::FuzzInput(data, size).fields(2)[0];
    const std::optional<DriveTable> table = read(text);
    if (!table) return 0;

    const std::vector<Drive>& drives = table->drives();
    std::string again;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const Drive& drive = drives[i];
        const std::string detail =
            FuzzCheck::quoted(text) + ": drive " + drive.letter + " " + FuzzCheck::quoted(drive.nativeRoot);
        FUZZ_CHECK(drive.letter >= 'a' && drive.letter <= 'z', detail);
        FUZZ_CHECK(i == 0 || drives[i - 1].letter < drive.letter, detail);
        FUZZ_CHECK(drive.floppy == (drive.letter == 'a' || drive.letter == 'b'), detail);
        FUZZ_CHECK(drive.nativeRoot.empty() ? drive.floppy : drive.nativeRoot.starts_with('/'), detail);
        FUZZ_CHECK(drive.text == DriveTable::textFor(drive.letter, drive.nativeRoot), detail);
        FUZZ_CHECK(table->find(static_cast<char>(drive.letter - 'a' + 'A')) == &drive, detail);
        if (!again.empty()) again += ';';
        again += std::string(1, drive.letter) + "=" + drive.nativeRoot;
    }
    const std::optional<DriveTable> reread = read(again);
    FUZZ_CHECK(reread && reread->drives().size() == drives.size(),
               FuzzCheck::quoted(text) + " written as " + again);
    for (std::size_t i = 0; i < drives.size(); ++i) {
        FUZZ_CHECK(reread->drives()[i].nativeRoot == drives[i].nativeRoot &&
                       reread->drives()[i].text == drives[i].text,
                   FuzzCheck::quoted(text) + " written as " + again);
    }
    return 0;
}
