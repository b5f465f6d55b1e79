// What renders one control of a loaded window: a widget (or, for a menu, an action) kept in step
// with the control's state, which hands a person's input to the control's user-input entry point.
// When the window unloads the view forgets its control; Qt deletes the widget later, and input that
// reaches it in between does nothing.
#pragma once

#include <functional>

#include "platform/forms/Control.h"
#include "platform/forms/Peer.h"

class QWidget;

namespace platform::qt {

class ControlView {
public:
    explicit ControlView(Control& control) : control_(&control) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    Control* control() const { return control_; }
    virtual void detach() { control_ = nullptr; }
    // The widget that shows the control; nullptr for menus.
    virtual QWidget* widget() = 0;
    // Renders one change of the control's state.
    virtual void sync(ControlChange change);
    // Renders the whole state, once the view is built.
    void syncAll();

    // Twips to pixels.
    static int px(double twips);

protected:
    // Runs a person's input against the control while it is still loaded.
    template <class C>
    void input(const std::function<void(C&)>& action) {
        if (control_ != nullptr) run([this, &action] { action(static_cast<C&>(*control_)); });
    }
    // What every widget shares: place and size, visibility, enabled flag, font.
    void syncWidget(ControlChange change);

private:
    void run(const std::function<void()>& action);
    Control* control_;
};

}  // namespace platform::qt
