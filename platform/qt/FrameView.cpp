/*
 * Draws a frame's etched border and caption by hand, from state kept in the view. The border
 * choice is read once at construction, while the caption is copied on each Caption change and
 * repainted from that copy. Other changes go to syncWidget.
 */
#include "platform/qt/FrameView.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/Background.h"

namespace platform::qt {

FrameView::FrameView(Frame& frame, QWidget* parent)
    : QWidget(parent), ControlView(frame), bordered_(frame.design().border != BorderStyle::None) {
    setObjectName(QString::fromStdString(frame.name()));
    Background::apply(*this, frame.design().backColor, frame.design().transparent);
    setFocusPolicy(Qt::NoFocus);
}

void FrameView::sync(ControlChange change) {
    if (control() == nullptr) return;
    if (change == ControlChange::Caption) {
        caption_ = QString::fromStdString(control()->caption());
        update();
    } else {
        syncWidget(change);
    }
}

void FrameView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm(font());
    // The top edge runs through the middle of the caption: a font 14 pixels high puts it at y = 7,
    // and no caption puts it at 0.
    const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
    const int w = width(), h = height();
    if (bordered_) {
        p.setPen(palette().color(QPalette::Dark));
        // The pen adds a pixel to the rectangle's size, so at width 100 dark covers columns 0 to
        // 98 and leaves 99 for light.
        p.drawRect(0, top, w - 2, h - top - 2);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(1, top + 1, w - 3, top + 1);
        p.drawLine(1, top + 1, 1, h - 3);
        p.drawLine(0, h - 1, w - 1, h - 1);
        p.drawLine(w - 1, top, w - 1, h - 1);
    }
    if (caption_.isEmpty()) return;
    const QRect text(8, 0, fm.horizontalAdvance(caption_) + 2, fm.height());
    if (autoFillBackground()) p.fillRect(text, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

}  // namespace platform::qt
