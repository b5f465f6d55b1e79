// The whole program on the headless back end over a real temporary tree (drive c:), with a second
// tree that no drive holds (`outside`: what an attack would reach), behind a HostileFileSystem. It
// offers the moves a person makes around a search and what that person reads off the screen.
// Each test gets fresh trees and a fresh program.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/files/LinuxFileSystem.h"
#include "tests/harness/Harness.h"
#include "tests/hostile/HostileFileSystem.h"
#include "tests/support/TempTree.h"

namespace velmora::test {

// A message box as the user saw it: prompt, style, title.
using Box = std::tuple<std::string, int, std::string>;

class HostileProgram : public ::testing::Test {
protected:
    using Operation = platform::files::FaultInjectingFileSystem::Operation;

    static const Box kKilled;  // the deletion reached the end of the list
    static const Box kFailed;  // the deletion stopped at a file it could not handle

    HostileProgram();
    void SetUp() override;

    windows::Form1& form1() { return harness.program.Form1; }
    windows::Form2& form2() { return harness.program.Form2; }

    // Ticks the boxes of these file types (1 to 9) and presses "Clean now !": the whole search.
    void search(std::initializer_list<int> types);
    // Presses "Delete selected file(s)" in the result window.
    void deleteSelected();
    // What the result window lists; empty when it is not loaded.
    std::vector<std::string> entries();
    std::string statusLine();
    // The message boxes shown since the program was ready; forgetBoxes() starts the record again.
    std::vector<Box> boxes() const;
    void forgetBoxes() { harness.backend.clearMessages(); }

    static std::string dos(std::string_view relative) { return TempTree::dos(relative); }

    TempTree tree;     // drive c:
    TempTree outside;  // on no drive
    std::shared_ptr<platform::files::LinuxFileSystem> disk;
    HostileFileSystem files;
    Harness harness;
};

}  // namespace velmora::test
