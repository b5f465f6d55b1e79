/*
 * Passes an event on unless it is listed as input, its receiver is a widget and that widget sits
 * in a FormWindow that takes no input at the moment. Paint and timer events are not listed, so a
 * refusing window still redraws.
 */
#include "platform/qt/InputGate.h"

#include <QEvent>
#include <QWidget>

#include "platform/qt/FormWindow.h"

namespace platform::qt {

namespace {
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}
}  // namespace

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    if (!isInput(event->type()) || !watched->isWidgetType()) return false;
    // A child widget is judged by its top-level window; one that is not a FormWindow, such as a
    // message box, keeps its input.
    const auto* window = qobject_cast<const FormWindow*>(static_cast<QWidget*>(watched)->window());
    return window != nullptr && !window->takesInput();
}

}  // namespace platform::qt
