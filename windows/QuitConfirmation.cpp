// The quit confirmation: every close of the main window and the Exit item ask first; Yes says
// goodbye and stops the program at once, with every window and whatever was running.
#include "platform/forms/Runtime.h"
#include "windows/Form1.h"

namespace windows {

namespace {

// True when the user confirmed; the farewell has then been shown.
bool ConfirmQuit(platform::Runtime& rt) {
    if (rt.MsgBox("Do you really wanna quit Velmora ?",
                  platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                  "Exit Velmora") != platform::vbYes) {
        return false;
    }
    rt.MsgBox("Thanks for using Velmora. See ya...", platform::vbOKOnly, "So you decided to quit uh ???");
    return true;
}

}  // namespace

// The unload mode makes no difference: the close box, the task list and a shut-down all ask.
void Form1::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (!ConfirmQuit(runtime())) {
        Cancel = 1;
        return;
    }
    runtime().End();
}

void Form1::File_Exit_Click() {
    if (ConfirmQuit(runtime())) runtime().End();
}

}  // namespace windows
