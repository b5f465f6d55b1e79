/*
 * Starts the program over its two trees and turns what its windows show into plain values that a
 * test can compare whole. Input goes through harness.user, while the readers query the controls
 * directly. The readers of the result window first check that it is loaded; if not, they record a
 * non-fatal failure and return an empty value, so the test goes on to its other checks.
 */
#include "tests/search/SearchScenario.h"

namespace velmora::test {

// Relies on the declaration order in the class: both trees exist before their roots go into the
// drive spec, and the harness, destroyed first, is gone before the directories are removed.
SearchScenario::SearchScenario() : disk(tree.fileSystem("d=" + other.root())), files(disk), harness(files) {}

void SearchScenario::SetUp() {
    harness.start();
    ASSERT_TRUE(harness.ready());
    // Drops whatever was shown during the start, so that boxes() counts from here.
    harness.backend.clearMessages();
}

void SearchScenario::clean(std::initializer_list<int> types) {
    // One piece of input: actions queued for the walk must not run before it starts.
    harness.user([this, types] {
        for (int k : types) form1().Check(k).userClick();
        form1().Command1().userClick();
    });
}

std::vector<std::string> SearchScenario::entries() {
    std::vector<std::string> texts;
    if (!form2().isLoaded()) {
        ADD_FAILURE() << "the result window is not loaded";
        return texts;
    }
    for (int i = 0; i < form2().List1().listCount(); ++i) texts.push_back(form2().List1().list(i));
    return texts;
}

std::vector<bool> SearchScenario::selections() {
    std::vector<bool> flags;
    if (!form2().isLoaded()) {
        ADD_FAILURE() << "the result window is not loaded";
        return flags;
    }
    for (int i = 0; i < form2().List1().listCount(); ++i) flags.push_back(form2().List1().selected(i));
    return flags;
}

std::string SearchScenario::statusLine() {
    if (!form2().isLoaded()) {
        ADD_FAILURE() << "the result window is not loaded";
        return {};
    }
    return form2().Label2().caption();
}

std::vector<Box> SearchScenario::boxes() const {
    std::vector<Box> shown;
    for (const auto& m : harness.backend.messages()) shown.emplace_back(m.prompt, m.style, m.title);
    return shown;
}

// "Option1 chosen enabled | Option2 - | ticked XX....... | boxes --+++++++ | items --+++++++ |
// Command1 enabled": X a ticked box, + an enabled box or menu item, - a disabled one.
std::string SearchScenario::selectionState() {
    windows::Form1& f = form1();
    std::string s = "Option1";
    s += f.Option1().value() ? " chosen" : " -";
    s += f.Option1().enabled() ? " enabled" : " disabled";
    s += f.Option2().value() ? " | Option2 chosen" : " | Option2 -";
    s += " | ticked ";
    // The position is the type number: after clean({1, 3}) this part reads "X.X......". A value
    // other than 1 counts as not ticked.
    for (int k = 1; k <= 9; ++k) s += f.Check(k).value() == 1 ? 'X' : '.';
    s += " | boxes ";
    for (int k = 1; k <= 9; ++k) s += f.Check(k).enabled() ? '+' : '-';
    s += " | items ";
    for (int k = 1; k <= 9; ++k) s += f.CleanItem(k).enabled() ? '+' : '-';
    s += f.Command1().enabled() ? " | Command1 enabled" : " | Command1 disabled";
    return s;
}

}  // namespace velmora::test
