/*
 * Sets a QLabel up from the design once, then follows the control's changes through sync. Caption,
 * font and geometry changes end in fit, which gives an auto-size label its caption's size again.
 */
#include "platform/qt/LabelView.h"

#include <QFontMetrics>

#include "platform/qt/Background.h"

namespace platform::qt {

LabelView::LabelView(Label& label, QWidget* parent)
    : QLabel(parent), ControlView(label), autoSize_(label.autoSize()) {
    const ControlDesign& d = label.design();
    setObjectName(QString::fromStdString(d.name));
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
    setWordWrap(d.wordWrap);
    Qt::Alignment align = Qt::AlignTop;
    switch (label.alignment()) {
        case Alignment::Left:
            align |= Qt::AlignLeft;
            break;
        case Alignment::Right:
            align |= Qt::AlignRight;
            break;
        case Alignment::Center:
            align |= Qt::AlignHCenter;
            break;
    }
    setAlignment(align);
    if (d.border == BorderStyle::FixedSingle) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    }
    Background::apply(*this, d.backColor, d.transparent);
    setFocusPolicy(Qt::NoFocus);
}

void LabelView::sync(ControlChange change) {
    if (control() == nullptr) return;
    if (change == ControlChange::Caption) {
        setText(QString::fromStdString(control()->caption()));
    } else {
        syncWidget(change);
    }
    // The caption and the font decide the measured size, and a geometry change may have set
    // another one, so fit has to run last.
    if (change == ControlChange::Caption || change == ControlChange::Font ||
        change == ControlChange::Geometry)
        fit();
}

void LabelView::fit() {
    if (!autoSize_) return;
    // Measured as a single line, so word wrap plays no part in the size. A caption of 40 by 13
    // pixels inside a one-pixel border gives 42 by 15.
    const QSize size = QFontMetrics(font()).size(Qt::TextSingleLine, text());
    const int border = 2 * frameWidth();
    resize(size.width() + border, size.height() + border);
}

}  // namespace platform::qt
