// The run time's default look: Qt's "Windows" style with the classic grey palette, and the run
// time's default font for everything that has no font of its own (menus, message boxes).
#pragma once

#include <QPalette>

namespace platform::qt {

class ClassicLook {
public:
    // Sets the style, palette and default font of the running application.
    static void apply();
    static QPalette palette();
};

}  // namespace platform::qt
