// The form run time's services to the program: message boxes, the event pump, the screen and its
// mouse pointer, the clock, the file system and program launcher, and the end of the program.
// One Runtime per run of the program; tests make a fresh one each.
#pragma once

#include <functional>
#include <string>

#include "platform/files/FileSystem.h"
#include "platform/forms/Backend.h"

namespace platform {

class Form;

// Pointer values.
constexpr int vbDefault = 0;
constexpr int vbHourglass = 11;

// Message box answers and style parts.
constexpr int vbOK = 1;
constexpr int vbYes = 6;
constexpr int vbNo = 7;
constexpr int vbOKOnly = 0;
constexpr int vbYesNo = 4;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton2 = 256;

class Runtime {
public:
    Runtime(Backend& backend, files::FileSystem& fileSystem, files::ProgramLauncher& launcher);

    Backend& backend() const { return backend_; }
    files::FileSystem& fileSystem() const { return fileSystem_; }
    files::ProgramLauncher& launcher() const { return launcher_; }

    int MsgBox(const std::string& prompt, int style, const std::string& title);
    void DoEvents();
    float Timer();
    [[noreturn]] void End();

    double screenWidth() const;
    double screenHeight() const;
    int mousePointer() const { return pointer_; }
    void setMousePointer(int pointer);

    // Runs what the user's input set off; a failure that escapes it is shown in a message box and
    // the program goes on. Ending the program passes through.
    void dispatch(const std::function<void()>& handler);

private:
    Backend& backend_;
    files::FileSystem& fileSystem_;
    files::ProgramLauncher& launcher_;
    int pointer_ = vbDefault;
};

}  // namespace platform
