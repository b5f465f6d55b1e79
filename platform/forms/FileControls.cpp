// The drive, directory and file lists: thin state over the file system's drives and listings.
#include "platform/Error.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Runtime.h"

namespace platform {

namespace {
files::FileSystem& fileSystemOf(const Control& control) { return control.form().runtime().fileSystem(); }

[[noreturn]] void badIndex() { throw Error(381, "Invalid property array index"); }
}  // namespace

// Control is built first, so form() already leads to the file system when drive_ takes its
// starting value here.
DriveListBox::DriveListBox(Form& form, const ControlDesign& design, Control* container)
    : Control(form, design, container), drive_(fileSystemOf(*this).initialDrive()) {}

// The probe comes before the comparison, so writing the drive already shown still fails if that
// drive cannot be read. A failure in either call leaves drive_ as it was.
void DriveListBox::setDrive(const std::string& text) {
    files::FileSystem& fs = fileSystemOf(*this);
    std::string drive = fs.resolveDrive(text);
    fs.probeDrive(drive);
    if (drive == drive_) return;
    drive_ = std::move(drive);
    changed(ControlChange::Drive);
    // drive_ is already the new drive when the handler runs, and it stays so if the handler fails.
    raise(onChange);
}

int DriveListBox::listCount() const { return static_cast<int>(fileSystemOf(*this).drives().size()); }

const std::string& DriveListBox::list(int index) const {
    const auto& drives = fileSystemOf(*this).drives();
    if (index < 0 || index >= static_cast<int>(drives.size())) badIndex();
    return drives[static_cast<std::size_t>(index)].text;
}

void DriveListBox::userChoose(const std::string& text) {
    if (!canTakeInput()) return;
    std::string drive = fileSystemOf(*this).resolveDrive(text);
    if (drive == drive_) return;
    drive_ = std::move(drive);
    changed(ControlChange::Drive);
    raiseUserEvent(onChange);
}

DirListBox::DirListBox(Form& form, const ControlDesign& design, Control* container)
    : Control(form, design, container), path_(fileSystemOf(*this).initialDirectory()) {}

void DirListBox::setPath(const std::string& text) {
    files::FileSystem& fs = fileSystemOf(*this);
    std::string target = fs.resolveDirectory(text, path_);
    // False until the current directory has been read, so a first write starts a new trail without
    // the initial directory in it.
    const bool haveCurrent = !stack_.empty() && stack_.back()->path == path_;
    if (haveCurrent && stack_.size() >= 2 && stack_[stack_.size() - 2]->path == target) {
        stack_.pop_back();  // back up to the parent: its listing is where it was left
    } else if (haveCurrent && stack_.back()->path == target) {
        // Written its own path: read again, since the directory may have changed since.
        stack_.back() = fs.readDirectory(target);
    } else {
        // Read before the stack or path_ is touched: if this throws, the list keeps its old state.
        auto next = fs.readDirectory(target);
        const bool child = haveCurrent && target.size() > path_.size() &&
                           target.compare(0, path_.size(), path_) == 0 &&
                           (path_.back() == '\\' || target[path_.size()] == '\\');
        if (!child) stack_.clear();
        stack_.push_back(std::move(next));
    }
    path_ = std::move(target);
    changed(ControlChange::Path);
}

// Reads on first use. If the read throws, the stack is left empty and the next call tries again.
const files::Listing& DirListBox::listing() const {
    if (stack_.empty() || stack_.back()->path != path_) {
        stack_.clear();
        stack_.push_back(fileSystemOf(*this).readDirectory(path_));
    }
    return *stack_.back();
}

int DirListBox::listCount() const {
    return static_cast<int>(std::min<std::size_t>(listing().subdirs.size(), 32767));
}

// The check goes through listCount(), so subdirectories past its cap of 32767 cannot be reached.
std::string DirListBox::list(int index) const {
    const files::Listing& l = listing();
    if (index < 0 || index >= listCount()) badIndex();
    return l.childPath(static_cast<std::size_t>(index));
}

// patterns_ is built from pattern_, which works because the class declares pattern_ first.
FileListBox::FileListBox(Form& form, const ControlDesign& design, Control* container)
    : Control(form, design, container),
      pattern_("*.*"),
      patterns_(pattern_),
      path_(fileSystemOf(*this).initialDirectory()) {}

// Keeps listing_ and only marks the matches stale, so the next read filters again without reading
// the directory.
void FileListBox::setPattern(const std::string& pattern) {
    pattern_ = pattern;
    patterns_ = files::PatternList(pattern_);
    filtered_ = false;
    changed(ControlChange::Items);
}

void FileListBox::setPath(const std::string& text) {
    files::FileSystem& fs = fileSystemOf(*this);
    std::string target = fs.resolveDirectory(text, path_);
    // If the read throws, listing_, path_ and the matches still belong together.
    listing_ = fs.readDirectory(target);
    path_ = std::move(target);
    // Must come before the event, or a handler that reads the list would get indices made for the
    // old listing.
    filtered_ = false;
    changed(ControlChange::Path);
    raise(onPathChange);
}

void FileListBox::filter() const {
    if (filtered_) return;
    if (!listing_) {
        // First use before any write: list the initial directory.
        listing_ = fileSystemOf(*this).readDirectory(path_);
    }
    matches_.clear();
    const auto& files = listing_->files;
    // The limit counts matches, not files examined.
    for (std::size_t i = 0; i < files.size() && matches_.size() < kMaxEntries; ++i) {
        const files::FileEntry& f = files[i];
        // A file that is both hidden and system needs both flags to be listed.
        if ((f.hidden && !hidden()) || (f.system && !system())) continue;
        if (patterns_.matches(f.name)) matches_.push_back(static_cast<std::uint32_t>(i));
    }
    filtered_ = true;
}

int FileListBox::listCount() const {
    filter();
    return static_cast<int>(matches_.size());
}

// The name lives in listing_, which a later setPath replaces, so copy it to keep it longer.
const std::string& FileListBox::list(int index) const {
    filter();
    if (index < 0 || index >= static_cast<int>(matches_.size())) badIndex();
    return listing_->files[matches_[static_cast<std::size_t>(index)]].name;
}

}  // namespace platform
