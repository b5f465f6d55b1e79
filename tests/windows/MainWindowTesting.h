// What the behaviour tests of the main window's menus share: the whole program started over a real
// temporary tree (drive c:) and a second one (drive d:), the selection state as one comparable
// value, and the result list as text.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/FileSystem.h"
#include "platform/forms/ListBox.h"
#include "tests/harness/Harness.h"
#include "tests/support/TempTree.h"
#include "windows/Form1.h"

namespace velmora::test {

// The main window's selection state: the chosen option and Option1's enabled flag, each box's
// tick and enabled flag, each numbered Clean menu item's enabled flag, and "Clean now !".
struct SelectionState {
    bool option1Chosen = true;
    bool option1Enabled = true;
    bool option2Chosen = false;
    std::array<int, 9> ticks{};
    std::array<bool, 9> boxEnabled{true, true, true, true, true, true, true, true, true};
    std::array<bool, 9> itemEnabled{true, true, true, true, true, true, true, true, true};
    bool command1Enabled = true;

    bool operator==(const SelectionState&) const = default;

    static SelectionState of(windows::Form1& f) {
        SelectionState s;
        s.option1Chosen = f.Option1().value();
        s.option1Enabled = f.Option1().enabled();
        s.option2Chosen = f.Option2().value();
        for (int k = 1; k <= 9; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            s.ticks[i] = f.Check(k).value();
            s.boxEnabled[i] = f.Check(k).enabled();
            s.itemEnabled[i] = f.CleanItem(k).enabled();
        }
        s.command1Enabled = f.Command1().enabled();
        return s;
    }

    // What the selection reset leaves.
    static SelectionState reset() { return {}; }

    // What a Yes to "All type of files" leaves.
    static SelectionState allTypes() {
        SelectionState s;
        s.option1Chosen = false;
        s.option1Enabled = false;
        s.option2Chosen = true;
        s.ticks.fill(1);
        s.boxEnabled.fill(false);
        s.itemEnabled.fill(false);
        s.command1Enabled = false;
        return s;
    }
};

inline void PrintTo(const SelectionState& s, std::ostream* os) {
    *os << "{Option1 " << (s.option1Chosen ? "chosen" : "-") << (s.option1Enabled ? "" : " disabled")
        << ", Option2 " << (s.option2Chosen ? "chosen" : "-") << ", boxes (tick, x disabled, m item off)";
    for (std::size_t i = 0; i < 9; ++i) {
        *os << ' ' << s.ticks[i] << (s.boxEnabled[i] ? "" : "x") << (s.itemEnabled[i] ? "" : "m");
    }
    *os << ", Command1 " << (s.command1Enabled ? "enabled" : "disabled") << '}';
}

inline std::vector<std::string> Entries(const platform::ListBox& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.listCount(); ++i) entries.push_back(list.list(i));
    return entries;
}

// The program started over drive c: (`c`) and drive d: (`d`), idle in its main window, with the
// message boxes of the start-up forgotten. Tests that need other drives or a wrapped file system
// call startOver() with their own.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs_ = c.fileSystem("d=" + d.root());
        startOver(*fs_);
    }

    void startOver(platform::files::FileSystem& fs) {
        h.reset();
        h = std::make_unique<Harness>(fs);
        h->start();
        ASSERT_TRUE(h->ready());
        h->backend.clearMessages();
    }

    windows::Form1& form1() { return h->program.Form1; }
    const std::vector<platform::headless::MessageBoxCall>& messages() { return h->backend.messages(); }
    void pickDrive(const std::string& text) {
        h->user([&] { form1().Drive1().userChoose(text); });
    }

    TempTree c;
    TempTree d;
    std::shared_ptr<platform::files::LinuxFileSystem> fs_;
    std::unique_ptr<Harness> h;
};

}  // namespace velmora::test
