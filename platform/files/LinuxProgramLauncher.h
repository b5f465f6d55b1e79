// Starts another program from a DOS-style command line, as the read-me viewer needs it: the first word is
// the program, looked up on PATH; the rest of the line, blanks and all, is its one argument. No shell ever
// reads the line. "NOTEPAD.EXE", which Linux lacks, stands for the desktop's text viewer: xdg-open is given
// the native path of the DOS path that follows it.
//
// The window style is the desktop's affair and is not passed on. Started programs are reaped in the
// background so that none is left a zombie; the caller never waits for one.
#pragma once

#include <string>
#include <vector>

#include "platform/files/DriveTable.h"
#include "platform/files/FileSystem.h"

namespace platform::files {

class LinuxProgramLauncher : public ProgramLauncher {
public:
    explicit LinuxProgramLauncher(DriveTable drives);

    // Returns the process id. Fails (Error kFileNotFound) when the program cannot be found or started,
    // or when the text viewer's file is not a DOS path on a drive.
    long shell(const std::string& commandLine, int windowStyle) override;

    struct Command {
        std::string program;
        std::vector<std::string> arguments;
    };
    // What `shell` would start for `commandLine`, without starting it.
    Command commandFor(const std::string& commandLine) const;

private:
    DriveTable drives_;
};

}  // namespace platform::files
