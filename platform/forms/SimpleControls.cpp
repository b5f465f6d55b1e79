// Input entry points of the controls that only take clicks.
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/Error.h"

namespace platform {

void PictureBox::userClick() {
    // A click that arrives while the control cannot take input is dropped without an event.
    if (canTakeInput()) raiseUserEvent(onClick);
}

void CommandButton::userClick() {
    if (canTakeInput()) raiseUserEvent(onClick);
}

void Menu::userClick() {
    // A separator never raises a click, even when it could otherwise take input.
    if (canTakeInput() && !isSeparator()) raiseUserEvent(onClick);
}

CheckBox::CheckBox(Form& form, const ControlDesign& design, Control* container)
    : Control(form, design, container), value_(design.value) {}

void CheckBox::setValue(int value) {
    if (value != 0 && value != 1) throw Error(kInvalidPropertyValue, "Invalid property value");
    // Setting the value it already has tells the peer nothing.
    if (value_ == value) return;
    value_ = value;
    changed(ControlChange::Value);
}

void CheckBox::userClick() {
    if (!canTakeInput()) return;
    // Flips 0 to 1 and 1 to 0. The value changes before the event, so the handler reads the new
    // state. setValue alone raises no click.
    setValue(1 - value_);
    raiseUserEvent(onClick);
}

OptionButton::OptionButton(Form& form, const ControlDesign& design, Control* container)
    : Control(form, design, container), value_(design.value != 0) {}

// Clears the chosen option in the same container, then sets this one, so the peer sees the old one
// go off first. The cleared option gets no click. Returns false when this one was already chosen,
// and the callers then raise nothing.
bool OptionButton::choose() {
    if (value_) return false;
    for (Control* other : form().controlsIn(container())) {
        if (other != this && other->kind() == Kind::OptionButton) {
            auto& option = static_cast<OptionButton&>(*other);
            if (option.value_) {
                option.value_ = false;
                option.changed(ControlChange::Value);
            }
        }
    }
    value_ = true;
    changed(ControlChange::Value);
    return true;
}

void OptionButton::setValue(bool value) {
    if (value) {
        // Choosing an option from code raises onClick too, unlike a check box.
        if (choose()) raise(onClick);
    } else if (value_) {
        // Clearing from code raises no click and chooses no other option, so the group may have
        // none chosen.
        value_ = false;
        changed(ControlChange::Value);
    }
}

void OptionButton::userClick() {
    if (canTakeInput() && choose()) raiseUserEvent(onClick);
}

}  // namespace platform
