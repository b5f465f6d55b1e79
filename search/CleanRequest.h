// The clean request's pattern list: the wildcards of the ticked file-type boxes, in file-type
// order, joined by ";". Each type it takes has its check box and its numbered Clean menu item
// disabled in the same step, before the next box is read. A box counts by its value alone, enabled
// or not; the options, "Clean now !" and the boxes that are not ticked are left alone.
// It neither starts the search nor says anything when nothing is ticked: its caller does.
#pragma once

#include <string>

#include "platform/forms/CheckBox.h"
#include "platform/forms/Menu.h"

namespace search {

class CleanRequest {
public:
    virtual ~CleanRequest() = default;

    // The pattern list; empty when no box is ticked.
    std::string TakeTickedTypes();

protected:
    // The main window's box and numbered Clean menu item of file type k, 1 to 9.
    virtual platform::CheckBox& Check(int k) = 0;
    virtual platform::Menu& CleanItem(int k) = 0;
};

}  // namespace search
