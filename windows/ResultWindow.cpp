// The result window's three ways out: delete the selected files, return to the main window with
// the selection reset, or close the window from its title bar. Each leaves Form2 unloaded and
// Form1 enabled before the unload and shown after it.
#include <new>
#include <string>

#include "platform/Error.h"
#include "platform/forms/Runtime.h"
#include "search/Deletion.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Program.h"

namespace windows {

namespace {

constexpr const char* kReportTitle = "Report of delete selected files";

}  // namespace

void Form2::Command1_Click() {
    platform::Runtime& rt = runtime();
    const auto closeWindow = [this] {
        List1().clear();
        program_.Form1.setEnabled(true);
        unload();
        program_.Form1.show();
    };
    search::Deletion deletion(List1(), rt.fileSystem());
    const auto failed = [&] {
        if (!deletion.Armed()) throw;
        rt.MsgBox("An error occured while killing files. One of the selected files may be in use.",
                  platform::vbCritical, kReportTitle);
        closeWindow();
    };
    try {
        deletion.Run();
        rt.MsgBox("Selected Files have been correctly killed.", platform::vbInformation, kReportTitle);
        closeWindow();
    } catch (const platform::Error&) {
        failed();
    } catch (const std::bad_alloc&) {  // out of memory is a run-time error too
        failed();
    }
}

void Form2::Command2_Click() {
    List1().setEnabled(true);
    List1().clear();
    program_.Form1.setEnabled(true);
    program_.Form1.SelectionReset();
    unload();
    program_.Form1.show();
}

// The buttons unload the window themselves and run their own steps; this is the close box (or
// any close that code did not ask for). The window is already on its way out, so Form1 is shown
// as the close's last step here, while the unload completes when this returns.
void Form2::Form_QueryUnload(int& /*Cancel*/, int UnloadMode) {
    if (UnloadMode == platform::vbFormCode) return;
    program_.Form1.setEnabled(true);
    program_.Form1.show();
}

}  // namespace windows
