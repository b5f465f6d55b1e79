/*
 * Keeps the state that controls share and reports changes of it to the form's peer. Setters store
 * the new value before they call changed(), so a peer that reads the control back sees it.
 * Handlers run either through the runtime's dispatch or directly.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"
#include "platform/forms/Runtime.h"

namespace platform {

Control::Control(Form& form, const ControlDesign& design, Control* container)
    : form_(form),
      design_(design),
      container_(container),
      left_(design.left),
      top_(design.top),
      width_(design.width),
      height_(design.height),
      visible_(design.visible),
      enabled_(true),
      caption_(design.caption),
      font_(design.font.value_or(kDefaultFont)),
      ownFont_(design.font.has_value()) {}

// Reports every call, even one that leaves the geometry as it was; the setters below for
// visibility, enabling and caption return early on an equal value.
void Control::move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(ControlChange::Geometry);
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    changed(ControlChange::Visible);
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed(ControlChange::Enabled);
}

void Control::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    changed(ControlChange::Caption);
}

void Control::setFontName(std::string name) {
    font_.name = std::move(name);
    // From here on the font counts as the control's own, even if the design gave none.
    ownFont_ = true;
    changed(ControlChange::Font);
}

bool Control::canTakeInput() const {
    if (!form_.isLoaded() || !form_.visible() || !form_.enabled()) return false;
    // Starts at the control itself and climbs its containers, so an enabled button in a disabled
    // frame takes no input.
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->enabled_) return false;
        // A menu item is not hidden by a frame; its own menus being shown is all that counts.
        if (!c->visible_) return false;
    }
    return true;
}

void Control::changed(ControlChange change) {
    // Without a peer the change just stays in the fields.
    if (FormPeer* peer = form_.peer()) peer->controlChanged(*this, change);
}

Runtime& Control::runtime() const { return form_.runtime(); }

void Control::raiseUserEvent(const std::function<void()>& handler) {
    if (!handler) return;
    // A copy, so that a handler that unloads this control's window does not destroy what runs.
    auto copy = handler;
    runtime().dispatch(copy);
}

void Control::raise(const std::function<void()>& handler) {
    if (!handler) return;
    // Runs at once, without the runtime's dispatch; the copy keeps the function alive if the
    // handler replaces or destroys the original.
    auto copy = handler;
    copy();
}

}  // namespace platform
