// A control of a loaded window: it holds its own state, built from its design row, and tells the
// window's peer of every change. It lives only while its window is loaded.
// User input reaches a control through its user*() entry points, which apply the run time's rules
// (shown and enabled, with its frames and window); code sets properties directly.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/Design.h"
#include "platform/forms/Peer.h"

namespace platform {

class Form;
class Runtime;

class Control {
public:
    Control(Form& form, const ControlDesign& design, Control* container);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return design_.name; }
    Kind kind() const { return design_.kind; }
    const ControlDesign& design() const { return design_; }
    Form& form() const { return form_; }
    // The frame (or for a menu item, the menu) that holds it; nullptr for the window itself.
    Control* container() const { return container_; }

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void move(double left, double top, double width, double height);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    const Font& font() const { return font_; }
    bool hasOwnFont() const { return ownFont_; }
    // Sets the face only; size, weight and slant stay.
    void setFontName(std::string name);

    // Shown and enabled, together with every container and the window.
    bool canTakeInput() const;

protected:
    void changed(ControlChange change);
    Runtime& runtime() const;
    // Runs a handler the user's action raised: a failure goes to a message box, not further.
    void raiseUserEvent(const std::function<void()>& handler);
    // Runs a handler code raised: a failure passes back to the code.
    static void raise(const std::function<void()>& handler);

private:
    Form& form_;
    ControlDesign design_;
    Control* container_;
    double left_, top_, width_, height_;
    bool visible_, enabled_;
    std::string caption_;
    Font font_;
    bool ownFont_;
};

}  // namespace platform
