// A drive list: shows one drive of the file system's drive table.
// Code that writes Drive selects that drive, failing for one that cannot be read; a different
// drive raises Change, the drive already shown raises nothing. A user's pick raises Change
// without probing the drive: what the Change handler does with an unreadable one is its affair.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/Control.h"

namespace platform {

class DriveListBox : public Control {
public:
    DriveListBox(Form& form, const ControlDesign& design, Control* container);

    const std::string& drive() const { return drive_; }
    void setDrive(const std::string& text);

    int listCount() const;
    const std::string& list(int index) const;

    std::function<void()> onChange;
    void userChoose(const std::string& text);

private:
    std::string drive_;
};

}  // namespace platform
