// The deletion of the result window's selected entries: in list order, each file's attributes set
// to normal, then the file deleted; the first failure ends the loop and passes on to the caller,
// and nothing is tried again. The count of entries is read once, before the first entry.
// It neither changes the list (no entry removed, none selected) nor reports anything: the result
// window shows the messages and closes itself.
#pragma once

#include "platform/files/FileSystem.h"
#include "platform/forms/ListBox.h"

namespace search {

class Deletion {
public:
    Deletion(const platform::ListBox& results, platform::files::FileSystem& files)
        : results_(results), files_(files) {}

    void Run();
    // From the first selected entry on, a failure is the deletion's to report; before it, reading
    // the list does not fail in use and a failure there is not a file that could not be killed.
    bool Armed() const { return armed_; }

private:
    const platform::ListBox& results_;
    platform::files::FileSystem& files_;
    bool armed_ = false;
};

}  // namespace search
