// A file list: the names of one directory's files that match its pattern (";"-separated
// wildcards). Every write of Path, also of the path it already has, reads the directory afresh
// and raises PathChange, which ends before the write returns; a failure in it passes back.
// A directory that cannot be read fails the write.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/FileSystem.h"
#include "platform/files/PatternList.h"
#include "platform/forms/Control.h"

namespace platform {

class FileListBox : public Control {
public:
    static constexpr int kMaxEntries = 32767;

    FileListBox(Form& form, const ControlDesign& design, Control* container);

    const std::string& pattern() const { return pattern_; }
    void setPattern(const std::string& pattern);
    const std::string& path() const { return path_; }
    void setPath(const std::string& text);
    bool hidden() const { return design().hiddenFiles; }
    bool system() const { return design().systemFiles; }

    int listCount() const;
    const std::string& list(int index) const;

    std::function<void()> onPathChange;

private:
    void filter() const;

    std::string pattern_;
    files::PatternList patterns_;
    std::string path_;
    mutable std::shared_ptr<const files::Listing> listing_;
    mutable std::vector<std::uint32_t> matches_;  // indices into listing_->files
    mutable bool filtered_ = false;
};

}  // namespace platform
