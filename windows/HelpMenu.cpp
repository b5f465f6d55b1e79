// The "?" menu and the two pictures: the about box and the way back from it, the read-me viewer,
// and the messages a click on the banner or on the about box's picture shows.
#include <string>

#include "platform/Error.h"
#include "platform/forms/Runtime.h"
#include "windows/About.h"
#include "windows/Form1.h"
#include "windows/Program.h"

namespace windows {

namespace {

constexpr int kNormalFocus = 1;  // window style: a normal window that gets the focus

// Both ways back from the about box run this. Unloading from inside the box's own QueryUnload is
// a close already under way and does nothing, so running it twice changes nothing.
void ReturnFromAbout(Program& program) {
    program.Form1.setEnabled(true);
    program.about.unload();
    program.Form1.show();
}

}  // namespace

void Form1::Help_About_Click() {
    setEnabled(false);
    program().about.show();
}

void Form1::Help_read_Click() {
    platform::Runtime& rt = runtime();
    try {
        // Passed as it stands: a root's "\" gives "\\" before the name, blanks are not quoted.
        rt.launcher().shell("NOTEPAD.EXE " + rt.fileSystem().curDir() + "\\README.TXT", kNormalFocus);
    } catch (const platform::Error&) {
        // Nothing else depends on the viewer (nor on a current directory that cannot be read): say
        // so and go on.
        rt.MsgBox("The text viewer could not be started, so README.TXT can't be shown.",
                  platform::vbExclamation, "View README.TXT");
    }
}

void Form1::Picture1_Click() {
    runtime().MsgBox("Not only it's safe but it makes Windows be clean !", platform::vbOKOnly,
                     "Velmora for Windows 95");
}

// Never cancels: every close of the about box goes through.
void About::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
    ReturnFromAbout(program_);
}

void About::Command1_Click() {
    ReturnFromAbout(program_);
}

void About::Picture1_Click() {
    runtime().MsgBox("Hey, don't click on our faces !!!", platform::vbExclamation,
                     "Are you frightenin' me ???");
}

}  // namespace windows
