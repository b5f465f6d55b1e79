// Keeps a person's input away from a disabled window: mouse, keys, shortcuts (menu access keys)
// and the context menu of a window whose form is disabled or unloaded are dropped before any
// widget sees them. The window keeps its look; the controls' own entry points refuse as well.
#pragma once

#include <QObject>

namespace platform::qt {

class InputGate : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform::qt
