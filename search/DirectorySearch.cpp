#include "search/DirectorySearch.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/forms/Runtime.h"

namespace search {

namespace {

constexpr std::string_view kNoFileFound = "No file found";
constexpr std::string_view kNothingWasted = "   Total wasted size : none";
constexpr std::string_view kWastedBefore = "   Total wasted size : ";
constexpr std::string_view kWastedAfter = "  bytes";
constexpr std::string_view kPassedOver = "~df";

using platform::skipOnError;

// A number as the status line shows it: a blank in place of the sign when it is not negative.
std::string SignedText(std::int64_t value) {
    std::string text = std::to_string(value);
    if (value >= 0) text.insert(0, 1, ' ');
    return text;
}

std::string Parent(const std::string& path) {
    return path + "\\..";
}

}  // namespace

void DirectorySearch::Cherche(const std::string& File) {
    platform::Runtime& rt = w_.Form1().runtime();
    rt.setMousePointer(platform::vbHourglass);
    w_.Frame1().setVisible(false);
    w_.Frame2().setVisible(true);

    // From here on a failing step is passed over and the search goes on with the next one.
    skipOnError([&] { w_.List1().clear(); });
    skipOnError([&] { w_.File1().setPattern(File); });
    skipOnError([&] { CheckDrives(); });

    // A count that cannot be read counts as an empty result.
    bool empty = true;
    skipOnError([&] { empty = w_.List1().listCount() == 0; });
    if (empty) {
        skipOnError([&] { w_.List1().addItem(std::string(kNoFileFound)); });
        skipOnError([&] { w_.Form2Label2().setCaption(std::string(kNothingWasted)); });
        skipOnError([&] { w_.List1().setEnabled(false); });
        skipOnError([&] { w_.Form2Command1().setEnabled(false); });
    } else {
        TotalWastedSize();
    }

    skipOnError([&] { w_.Frame2().setVisible(false); });
    skipOnError([&] { w_.Frame1().setVisible(true); });
    skipOnError([&] { w_.Form2().show(); });
    skipOnError([&] { w_.Form1().setEnabled(false); });
    skipOnError([&] { rt.setMousePointer(platform::vbDefault); });
}

// Selects every entry and sums the lengths of their files. The sum is 64-bit, so a large total is
// shown as it is; an entry whose length cannot be read stays selected and is left out of it.
void DirectorySearch::TotalWastedSize() {
    platform::files::FileSystem& files = w_.Form1().runtime().fileSystem();
    skipOnError([&] { w_.List1().setEnabled(true); });
    skipOnError([&] { w_.Form2Command1().setEnabled(true); });
    int count = 0;
    skipOnError([&] { count = w_.List1().listCount(); });
    // All lengths in one request, so that the file system may read them side by side.
    std::vector<std::string_view> entries(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        skipOnError([&] { entries[static_cast<std::size_t>(i)] = w_.List1().list(i); });
    }
    std::vector<platform::files::FileLength> lengths;
    skipOnError([&] { lengths = files.fileLens(entries); });
    std::int64_t wasted = 0;
    for (int i = 0; i < count; ++i) {
        skipOnError([&] { w_.List1().setSelected(i, true); });
        skipOnError([&] {
            if (static_cast<std::size_t>(i) >= lengths.size()) return;
            const platform::files::FileLength& length = lengths[static_cast<std::size_t>(i)];
            if (length.error) throw *length.error;
            std::int64_t sum = 0;
            if (__builtin_add_overflow(wasted, length.length, &sum))
                throw platform::Error(platform::kOverflow, "Overflow");
            wasted = sum;
        });
    }
    skipOnError([&] {
        w_.Form2Label2().setCaption(std::string(kWastedBefore) + SignedText(wasted) +
                                    std::string(kWastedAfter));
    });
}

void DirectorySearch::CheckDrives() {
    skipOnError([&] {
        // Writing back the drive already shown raises no Change; it fails for an unreadable drive.
        const std::string drive = w_.Drive1().drive();
        w_.Drive1().setDrive(drive);
    });
    bool atRoot = false;
    skipOnError([&] {
        w_.Dir1().setPath(w_.Drive1().drive() + "\\");
        atRoot = true;
    });
    // Without the drive's root the lists still stand where they were, maybe on another drive:
    // collecting and walking there would list files of a drive the user did not choose.
    if (!atRoot) return;
    // The root collection: File1 raises PathChange on every write, also of the path it has.
    skipOnError([&] { w_.File1().setPath(w_.Dir1().path()); });
    skipOnError([&] { CheckDirectories(); });
}

void DirectorySearch::CheckDirectories() {
    // Counted once: the loop reads entry i afresh each time Dir1 is back here.
    const int n = w_.Dir1().listCount();
    for (int i = 0; i < n; ++i) {
        if (!Enter(w_.Dir1().list(i))) continue;
        w_.Label3().setCaption(w_.Dir1().path());
        CheckDirectories();
    }
    w_.Dir1().setPath(Parent(w_.Dir1().path()));
    w_.Form1().runtime().DoEvents();
}

bool DirectorySearch::Enter(const std::string& subdirectory) {
    try {
        w_.Dir1().setPath(subdirectory);
    } catch (const platform::Error&) {
        return false;
    }
    try {
        w_.File1().setPath(w_.Dir1().path());
    } catch (const CollectionFailed&) {
        throw;  // the collection itself failed (a full result list): the walk ends
    } catch (const platform::Error&) {
        w_.Dir1().setPath(Parent(w_.Dir1().path()));
        return false;
    }
    return true;
}

void DirectorySearch::File1_PathChange() {
    try {
        Collect();
    } catch (const platform::Error& e) {
        throw CollectionFailed(e);
    }
}

void DirectorySearch::Collect() {
    if (w_.File1().listCount() <= 0) return;
    const int count = w_.File1().listCount();
    std::string directory = w_.File1().path();
    if (!directory.ends_with('\\')) directory += '\\';  // a root's path has it already
    for (int i = 0; i < count; ++i) {
        const std::string& name = w_.File1().list(i);
        if (name.starts_with(kPassedOver)) continue;
        w_.List1().addItem(directory + name);
    }
}

}  // namespace search
