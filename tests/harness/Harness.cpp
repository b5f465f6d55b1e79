/*
 * Runs start-up, user input and queued actions against the headless back end. End travels as an
 * EndProgram exception; start(), user() and idle() each catch it and set ended_. From then on
 * user() and idle() run nothing.
 */
#include "tests/harness/Harness.h"

#include "platform/Error.h"

namespace velmora::test {

Harness::Harness(platform::files::FileSystem& fileSystem)
    : runtime(backend, fileSystem, launcher), application(runtime), program(application.program()) {}

void Harness::start() {
    // A clock step set by the test is kept. Otherwise the default lasts for start-up only, and
    // returns to 0 even when End cuts it short.
    const bool clockSet = backend.perRead != 0.0 || backend.perDoEvents != 0.0;
    if (!clockSet) backend.perDoEvents = kStartUpStep;
    try {
        application.start();
    } catch (const platform::EndProgram&) {
        ended_ = true;
    }
    if (!clockSet) backend.perDoEvents = 0.0;
    started_ = true;
}

bool Harness::ready() const {
    return started_ && !ended_ && !program.Splash.isLoaded() && program.Form1.isLoaded() &&
           program.Form1.visible();
}

void Harness::user(const std::function<void()>& action) {
    if (ended_) return;
    try {
        runtime.dispatch(action);
    } catch (const platform::EndProgram&) {
        ended_ = true;
        return;
    }
    idle();
}

void Harness::idle() {
    try {
        while (!ended_ && backend.pendingActions() > 0) backend.doEvents();
    } catch (const platform::EndProgram&) {
        ended_ = true;
    }
}

}  // namespace velmora::test
