// The selection reset: Option1 chosen, every file type's box unticked and usable again with its
// Clean menu item, "Clean now !" enabled. Option1 has no Click handler and Option2 raises nothing
// when it is unchosen, so the reset runs no other handler.
#include "windows/Form1.h"

namespace windows {

void Form1::SelectionReset() {
    Option1().setEnabled(true);
    Option1().setValue(true);
    for (int k = 1; k <= 9; ++k) {
        Check(k).setEnabled(true);
        Check(k).setValue(0);
        CleanItem(k).setEnabled(true);
    }
    Command1().setEnabled(true);
}

}  // namespace windows
