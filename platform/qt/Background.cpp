/*
 * Sets a widget's palette and fill flag so that it paints a given colour, the colour its palette
 * already has, or nothing.
 */
#include "platform/qt/Background.h"

#include <QPalette>
#include <QWidget>

namespace platform::qt {

void Background::apply(QWidget& widget, const std::optional<Rgb>& colour, bool transparent) {
    // Transparency wins over a colour, which is then ignored.
    if (transparent) {
        widget.setAutoFillBackground(false);
        return;
    }
    if (colour) {
        QPalette p = widget.palette();
        const QColor c(colour->r, colour->g, colour->b);
        p.setColor(QPalette::Window, c);
        // Buttons draw their face from this role rather than from Window.
        p.setColor(QPalette::Button, c);
        widget.setPalette(p);
    }
    widget.setAutoFillBackground(true);
}

}  // namespace platform::qt
