// A started program over two real temporary trees, mounted as drives c: and d: behind a
// fault-injecting file service, with the few moves a person makes around a search and what that person can
// read off the screen afterwards. Each test gets a fresh tree and a fresh program.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/files/FaultInjectingFileSystem.h"
#include "platform/files/LinuxFileSystem.h"
#include "tests/harness/Harness.h"
#include "tests/support/TempTree.h"

namespace velmora::test {

// A message box as the user saw it: prompt, style, title.
using Box = std::tuple<std::string, int, std::string>;

// The selection state of an idle main window, as the selection reset leaves it, in the form of
// SearchScenario::selectionState().
inline constexpr const char* kIdleSelection =
    "Option1 chosen enabled | Option2 - | ticked ......... | boxes +++++++++ | items +++++++++ | "
    "Command1 enabled";

class SearchScenario : public ::testing::Test {
protected:
    using Operation = platform::files::FaultInjectingFileSystem::Operation;

    SearchScenario();
    void SetUp() override;

    windows::Form1& form1() { return harness.program.Form1; }
    windows::Form2& form2() { return harness.program.Form2; }

    // The user ticks the boxes of these file types (1 to 9) and presses "Clean now !".
    void clean(std::initializer_list<int> types);
    // Each queued action runs at one of the walk's event passes, in order.
    void whileWalking(std::function<void()> action) { harness.backend.queue(std::move(action)); }

    // What the result window shows; a failure is recorded when it is not loaded.
    std::vector<std::string> entries();
    std::vector<bool> selections();
    std::string statusLine();
    // The message boxes shown since the program was ready.
    std::vector<Box> boxes() const;
    // The selection state of Form1 in one line, for comparing whole states.
    std::string selectionState();

    // Full DOS path of a file of the tree.
    static std::string dos(std::string_view relative) { return TempTree::dos(relative); }

    TempTree tree;   // drive c:, the one the main window shows at start
    TempTree other;  // drive d:
    std::shared_ptr<platform::files::LinuxFileSystem> disk;
    platform::files::FaultInjectingFileSystem files;
    Harness harness;
};

}  // namespace velmora::test
