// The view side of a loaded window: a back end renders the model and is told of every change.
// The model never waits on a peer and never reads anything back from it.
#pragma once

namespace platform {

class Control;

enum class FormChange { Shown, Hidden, Enabled, Geometry, Caption };

enum class ControlChange { Caption, Visible, Enabled, Value, Font, Geometry, Items, Selection, Path, Drive };

class FormPeer {
public:
    virtual ~FormPeer() = default;
    virtual void formChanged(FormChange change) = 0;
    virtual void controlChanged(Control& control, ControlChange change) = 0;
};

}  // namespace platform
