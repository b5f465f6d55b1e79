// The Clean menu and the all-types option: the nine numbered items tick their boxes, "Select all"
// chooses Option2, and Option2 asks before it locks the selection to all nine types and searches.
#include <string>

#include "platform/forms/Runtime.h"
#include "search/FileTypes.h"
#include "windows/Form1.h"

namespace windows {

void Form1::CleanItem_Click(int k) {
    Check(k).setValue(1);
}

// Choosing Option2 raises its Click when it was not chosen, exactly as the user's choice would.
void Form1::Clean_All_Click() {
    Option2().setValue(true);
}

void Form1::Option2_Click() {
    platform::Runtime& rt = runtime();
    if (rt.MsgBox("You have selected 'All type of files'. Continue ?",
                  platform::vbYesNo + platform::vbInformation, "All type of files") == platform::vbNo) {
        Option1().setValue(true);
        return;
    }
    // "Select all" stays usable while a search runs (its panel Frame2 is up). A second search
    // started inside the first would clear and refill the list the first is still walking into,
    // so the request is declined and the running search left to finish undisturbed.
    if (Frame2().visible()) {
        rt.MsgBox("A search is already running. Wait for its result, then choose 'All type of files' again.",
                  platform::vbExclamation, "All type of files");
        Option1().setValue(true);
        return;
    }
    Option1().setEnabled(false);
    for (int k = 1; k <= 9; ++k) {
        Check(k).setEnabled(false);
        CleanItem(k).setEnabled(false);
    }
    for (int k = 1; k <= 9; ++k) Check(k).setValue(1);
    Command1().setEnabled(false);
    Cherche(std::string(search::kAllTypesPatternList));
}

}  // namespace windows
