// The drive change: every change of Drive1 resets the selection, refuses the floppy drives and any
// drive that cannot be read (falling back to "c:"), and otherwise points Dir1 and File1 at the
// new drive's root. It starts no search.
#include <string>

#include "platform/Error.h"
#include "platform/forms/Runtime.h"
#include "windows/Form1.h"

namespace windows {

namespace {

bool IsFloppy(const std::string& drive) {
    return drive == "a:" || drive == "A:" || drive == "b:" || drive == "B:";
}

}  // namespace

void Form1::Drive1_Change() {
    platform::Runtime& rt = runtime();
    SelectionReset();
    try {
        if (IsFloppy(Drive1().drive())) {
            rt.MsgBox("Velmora won't clean a floopy disk. What would be the way to do it ?",
                      platform::vbExclamation, "Select a drive");
            // A different drive: its Change runs this handler again for c:.
            Drive1().setDrive("c:");
            return;
        }
        // Writing back the drive already shown raises no Change; it only fails for an unreadable one.
        Drive1().setDrive(Drive1().drive());
        Dir1().setPath(Drive1().drive() + "\\");
        File1().setPath(Dir1().path());
    } catch (const platform::Error&) {
        rt.MsgBox("Drive error, can't read.", platform::vbCritical, "Select a drive");
        try {
            Drive1().setDrive("c:");
        } catch (const platform::Error&) {
            // No readable c: either. Dir1 still stands on the last drive that could be read: put the
            // drive list back there so that the list and the next search name the same drive. A
            // failure here too leaves things as they are; nothing loops, since a failed write of
            // Drive raises no Change.
            try {
                Drive1().setDrive(Dir1().path());
            } catch (const platform::Error&) {
            }
        }
    }
}

}  // namespace windows
