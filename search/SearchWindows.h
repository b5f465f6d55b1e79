// What the directory search needs of the two windows it drives: the main window's frames, its
// directory line and its three hidden lists, the result window's list, delete button and status
// line, and the two windows themselves. The search reaches the windows only through this, so it
// knows nothing of their classes.
// Each call goes back to the window and loads it when it is not loaded, as touching a control does.
// The search keeps no reference it got here past the step that asked for it: a window may be
// unloaded and built again while events are processed.
#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"

namespace search {

class SearchWindows {
public:
    virtual ~SearchWindows() = default;

    // The main window.
    virtual platform::Form& Form1() = 0;
    virtual platform::Frame& Frame1() = 0;  // "Velmora Command Box"
    virtual platform::Frame& Frame2() = 0;  // the search panel
    virtual platform::Label& Label3() = 0;  // the directory line
    virtual platform::DriveListBox& Drive1() = 0;
    virtual platform::DirListBox& Dir1() = 0;
    virtual platform::FileListBox& File1() = 0;

    // The result window.
    virtual platform::Form& Form2() = 0;
    virtual platform::ListBox& List1() = 0;
    virtual platform::CommandButton& Form2Command1() = 0;  // "Delete selected file(s)"
    virtual platform::Label& Form2Label2() = 0;            // the status line
};

}  // namespace search
