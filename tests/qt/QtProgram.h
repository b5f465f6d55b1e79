// The whole program on the Qt back end, on the offscreen platform, over a real temporary drive c:.
// Message boxes are answered by `answers` (in order; then OK, or the default button) and recorded
// by the back end; End is recorded instead of ending the test process.
#pragma once

#include <QWidget>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "app/Application.h"
#include "platform/forms/Control.h"
#include "platform/forms/Runtime.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtBackend.h"
#include "tests/harness/RecordingLauncher.h"
#include "tests/support/TempTree.h"
#include "windows/Program.h"

namespace velmora::test {

class QtProgram {
public:
    // Without `startUp` the splash's Load does nothing, so that a window can be loaded on its own.
    // `moreDrives` ("a=") are drives besides the tree's c:.
    explicit QtProgram(bool startUp = false, std::string_view moreDrives = {});

    // The widget of a loaded control, found by its name in its window.
    template <class W = QWidget>
    W* widget(const platform::Control& control) {
        platform::qt::FormWindow* window = backend.window(control.form());
        return window == nullptr ? nullptr : window->findChild<W*>(QString::fromStdString(control.name()));
    }
    platform::qt::FormWindow* window(const platform::Form& form) { return backend.window(form); }
    // Lets Qt run what is pending (posted events, deferred deletions) and renders coalesced changes.
    void settle();

    TempTree tree;
    std::shared_ptr<platform::files::LinuxFileSystem> fileSystem;
    RecordingLauncher launcher;
    platform::qt::QtBackend backend;
    platform::Runtime runtime;
    app::Application application;
    windows::Program& program;

    std::deque<int> answers;
    bool ended = false;
};

}  // namespace velmora::test
