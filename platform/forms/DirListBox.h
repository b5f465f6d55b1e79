// A directory list: stands at one directory and lists its subdirectories' full paths.
// Path takes a drive's text and "\" (its root), a subdirectory's full path, or its own path and
// "\.." (the parent; a root stays). A directory that cannot be read fails the write and the list
// stays where it was.
// Walking down and back up again reuses the listings on the way (a stack), so no directory is
// read twice in a walk.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/files/FileSystem.h"
#include "platform/forms/Control.h"

namespace platform {

class DirListBox : public Control {
public:
    DirListBox(Form& form, const ControlDesign& design, Control* container);

    const std::string& path() const { return path_; }
    void setPath(const std::string& text);

    int listCount() const;
    std::string list(int index) const;

private:
    const files::Listing& listing() const;

    std::string path_;
    // Listings from where the list was last set afresh down to where it stands; the last one is
    // the listing of path_ once it has been read.
    mutable std::vector<std::shared_ptr<const files::Listing>> stack_;
};

}  // namespace platform
