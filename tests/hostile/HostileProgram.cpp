/*
 * Plays the person by clicking controls inside harness.user, then reads the outcome from the forms
 * and from the messages the back end recorded. SetUp starts the program, so a fixture that
 * overrides it calls this one before any move.
 */
#include "tests/hostile/HostileProgram.h"

#include "platform/forms/Runtime.h"

namespace velmora::test {

const Box HostileProgram::kKilled{"Selected Files have been correctly killed.", platform::vbInformation,
                                  "Report of delete selected files"};
const Box HostileProgram::kFailed{
    "An error occured while killing files. One of the selected files may be in use.", platform::vbCritical,
    "Report of delete selected files"};

// Members are built in the order the class declares them, so tree, disk and files each exist
// before the next one takes them.
HostileProgram::HostileProgram() : disk(tree.fileSystem()), files(disk), harness(files) {}

void HostileProgram::SetUp() {
    harness.start();
    ASSERT_TRUE(harness.ready());
    forgetBoxes();
}

// Types add up across calls: after search({1}), search({3}) covers both, since nothing here
// unticks a box.
void HostileProgram::search(std::initializer_list<int> types) {
    harness.user([this, types] {
        for (int k : types) {
            // A box the last search used stays ticked and disabled: it is searched again as it is.
            if (form1().Check(k).value() == 0) form1().Check(k).userClick();
        }
        form1().Command1().userClick();
    });
}

void HostileProgram::deleteSelected() {
    harness.user([this] { form2().Command1().userClick(); });
}

// A search without a match leaves the single entry "No file found", so a size of 1 need not mean a
// file.
std::vector<std::string> HostileProgram::entries() {
    std::vector<std::string> texts;
    if (!form2().isLoaded()) return texts;
    for (int i = 0; i < form2().List1().listCount(); ++i) texts.push_back(form2().List1().list(i));
    return texts;
}

std::string HostileProgram::statusLine() {
    return form2().isLoaded() ? form2().Label2().caption() : std::string();
}

std::vector<Box> HostileProgram::boxes() const {
    std::vector<Box> shown;
    for (const auto& m : harness.backend.messages()) shown.emplace_back(m.prompt, m.style, m.title);
    return shown;
}

}  // namespace velmora::test
