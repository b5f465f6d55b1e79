/*
 * Passes the program's requests on to the back end and turns failures that escape an input handler
 * into a message box. The back end, file system and launcher are held by reference, so they must
 * outlive the Runtime.
 */
#include "platform/forms/Runtime.h"

#include <cstdlib>
#include <exception>

#include "platform/Error.h"

namespace platform {

Runtime::Runtime(Backend& backend, files::FileSystem& fileSystem, files::ProgramLauncher& launcher)
    : backend_(backend), fileSystem_(fileSystem), launcher_(launcher) {}

int Runtime::MsgBox(const std::string& prompt, int style, const std::string& title) {
    return backend_.messageBox(prompt, style, title);
}

void Runtime::DoEvents() { backend_.doEvents(); }

float Runtime::Timer() { return backend_.timer(); }

void Runtime::End() {
    backend_.end();
    std::abort();  // a back end's end() never returns
}

double Runtime::screenWidth() const { return backend_.screenWidth(); }

double Runtime::screenHeight() const { return backend_.screenHeight(); }

void Runtime::setMousePointer(int pointer) {
    pointer_ = pointer;
    // The back end is told of each call, even when the pointer keeps its value.
    backend_.mousePointerChanged(pointer);
}

void Runtime::dispatch(const std::function<void()>& handler) {
    std::string failure;
    // What is neither an Error nor a std::exception is not caught here and passes on to the
    // caller.
    try {
        handler();
        return;
    } catch (const Error& e) {
        failure = "Run-time error '" + std::to_string(e.number()) + "':\n\n" + e.what();
    } catch (const std::exception& e) {
        failure = std::string("Unexpected error:\n\n") + e.what();
    }
    // Shown after the catch block has ended: the text was copied into failure, so the exception is
    // no longer needed while the box waits.
    MsgBox(failure, vbCritical, "Velmora");
}

}  // namespace platform
