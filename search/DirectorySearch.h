// The search of one drive: walks the directory tree below the root of the drive that Drive1 shows,
// depth first, collects the full path of every file that the pattern list matches (names that
// begin with "~df" excepted) into the sorted result list, preselects every entry, totals their
// sizes on the status line and shows the result window with the main window disabled behind it.
//
// The walk's position lives in the controls (Dir1 stands where the walk is, File1 at the directory
// listed last); this object keeps only the windows it drives and can be made afresh for every call.
// It reports nothing: a failure ends what it interrupts and the result shows what was collected.
// A subdirectory that cannot be entered or listed is passed over with its subtree; a failure of
// the collection itself (a full result list) ends the walk. It does not guard against a second
// search started from the events it processes: the caller that could start one declines.
#pragma once

#include <string>

#include "platform/Error.h"
#include "search/SearchWindows.h"

namespace search {

class DirectorySearch {
public:
    explicit DirectorySearch(SearchWindows& windows) : w_(windows) {}

    // The whole search with the pattern list `File`; returns with the result window shown.
    void Cherche(const std::string& File);
    // Points Dir1 and File1 at the drive's root (the root collection) and walks the tree.
    void CheckDrives();
    // Walks the directory where Dir1 stands and comes back to it, then processes events.
    void CheckDirectories();
    // The collection, run on every write of File1's path: appends File1's names to the result list.
    void File1_PathChange();

private:
    // A failure inside the collection, told apart from a directory that cannot be listed.
    class CollectionFailed : public platform::Error {
    public:
        explicit CollectionFailed(const platform::Error& cause) : platform::Error(cause) {}
    };

    // Moves Dir1 into `subdirectory` and collects its files; false, with Dir1 where it stood, when
    // the directory cannot be entered or its files cannot be listed.
    bool Enter(const std::string& subdirectory);
    void Collect();
    void TotalWastedSize();

    SearchWindows& w_;
};

}  // namespace search
