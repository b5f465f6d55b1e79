// The whole program on the headless back end, for tests that drive it as a person would: a fresh
// back end, launcher, run time and set of windows for every test, over the file system it is given.
//
//     velmora::test::TempTree tree;                 // tests/support: drive c: is the tree's root
//     auto fs = tree.fileSystem();
//     velmora::test::Harness h(*fs);
//     h.start();                                    // splash, font set-up, Form1 shown, splash gone
//     ASSERT_TRUE(h.ready());
//     h.backend.answer({platform::vbYes});          // the next message box is answered Yes
//     h.user([&] { h.program.Form1.Check1().userClick(); });
//     h.user([&] { h.program.Form1.Command1().userClick(); });
//     h.backend.messages();                         // every message box shown, in order
//     h.launcher.calls();                           // what the read-me viewer started
//     EXPECT_FALSE(h.ended());                      // End has not run
//
// Actions queued with h.backend.queue() run one per DoEvents: inside the start-up's waits, inside
// a search, and after each user() action until none is left, as an event loop would run them.
// Once End has run, user() does nothing: no event follows the end of the program.
// Loading Splash is the start-up itself: leave it to start(), or set program.Splash.onLoad to
// nullptr first, since its waits never end on a clock that nothing moves.
#pragma once

#include <functional>

#include "app/Application.h"
#include "platform/files/FileSystem.h"
#include "platform/forms/Runtime.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/harness/RecordingLauncher.h"
#include "windows/Program.h"

namespace velmora::test {

class Harness {
public:
    // The clock step of each DoEvents during start() when the test has set none: the start-up's
    // waits then end after a few passes.
    static constexpr double kStartUpStep = 0.25;

    explicit Harness(platform::files::FileSystem& fileSystem);

    platform::headless::HeadlessBackend backend;
    RecordingLauncher launcher;
    platform::Runtime runtime;
    app::Application application;
    windows::Program& program;

    // Runs the start-up as the run time does: Splash is loaded and its Load runs the sequence. The
    // clock moves by kStartUpStep a DoEvents unless backend.perRead or perDoEvents is already set.
    void start();
    // The start-up has finished (Splash gone, Form1 shown) and the program has not ended.
    bool ready() const;

    // Runs one user input as the event loop dispatches it, then whatever queued actions
    // are left. A failure that escapes goes to a message box; End is caught and recorded.
    void user(const std::function<void()>& action);
    // Runs the queued actions that are left, one per DoEvents.
    void idle();
    bool ended() const { return ended_; }

private:
    bool started_ = false;
    bool ended_ = false;
};

}  // namespace velmora::test
