/*
 * Gives the whole application the classic style, colours and font, which widgets use unless they
 * are given their own. The palette is built from fixed colours for all three colour groups, so
 * nothing in it depends on the desktop's theme.
 */
#include "platform/qt/ClassicLook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "platform/qt/FontTable.h"

namespace platform::qt {

QPalette ClassicLook::palette() {
    const QColor face(192, 192, 192);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);
    QPalette p;
    // The style's own palette is not the classic one: every role is set here.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Disabled widgets get grey text, and their entry fields take the face colour instead of
        // white, so they look part of the window around them.
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::Base, off ? face : white);
        p.setColor(group, QPalette::AlternateBase, face);
        p.setColor(group, QPalette::WindowText, off ? grey : black);
        p.setColor(group, QPalette::Text, off ? grey : black);
        p.setColor(group, QPalette::ButtonText, off ? grey : black);
        p.setColor(group, QPalette::BrightText, white);
        // The style draws its raised and sunken edges from the roles Light to Shadow: white and
        // pale grey on the lit side, grey and black on the shaded side.
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(223, 223, 223));
        p.setColor(group, QPalette::Mid, grey);
        p.setColor(group, QPalette::Dark, grey);
        p.setColor(group, QPalette::Shadow, black);
        // A selection in a disabled widget stays visible, but in grey instead of navy.
        p.setColor(group, QPalette::Highlight, off ? grey : QColor(0, 0, 128));
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(group, QPalette::ToolTipText, black);
        p.setColor(group, QPalette::Link, QColor(0, 0, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
        p.setColor(group, QPalette::PlaceholderText, grey);
    }
    return p;
}

void ClassicLook::apply() {
    // create returns null when the style is not available; the current style then stays, and
    // palette and font are still set. The application takes ownership of the style. This comes
    // before the palette because changing the style can reset the colours.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(style);
    QApplication::setPalette(palette());
    QApplication::setFont(FontTable::toQFont(kDefaultFont));
}

}  // namespace platform::qt
