/*
 * Loads the picture once at construction and paints it inside the frame. The control's kind
 * decides whether the view has a border and turns a left press and release into userClick.
 */
#include "platform/qt/PictureView.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/PictureBox.h"
#include "platform/qt/Background.h"
#include "platform/qt/Pictures.h"

namespace platform::qt {

PictureView::PictureView(Control& control, QWidget* parent)
    : QFrame(parent),
      ControlView(control),
      picture_(Pictures::load(control.design().picture)),
      clickable_(control.kind() == Kind::PictureBox) {
    setObjectName(QString::fromStdString(control.name()));
    // The run time's picture box border is the classic sunken edge.
    const bool bordered = clickable_ && control.design().border != BorderStyle::None;
    setFrameStyle(bordered ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
    if (clickable_) {
        Background::apply(*this, control.design().backColor, false);
    } else {
        setFocusPolicy(Qt::NoFocus);
    }
}

void PictureView::sync(ControlChange change) {
    syncWidget(change);
    // The picture's size replaces the designed one after each geometry change: 32 by 32 pixels
    // with the two-pixel edge on both sides gives 36 by 36. Without a picture the size stays as it
    // was.
    if (change == ControlChange::Geometry && control() != nullptr && control()->design().autoSize &&
        !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize() + QSize(2 * frameWidth(), 2 * frameWidth()));
}

void PictureView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (picture_.isNull()) return;
    QPainter p(this);
    const QRect inside = contentsRect();
    // Keeps a picture larger than the view from painting over the border.
    p.setClipRect(inside);
    p.drawPixmap(inside.topLeft(), picture_);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    pressed_ = clickable_ && event->button() == Qt::LeftButton;
    QFrame::mousePressEvent(event);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs both press and release of the left button here; letting go outside the view
    // cancels it.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before userClick runs, so whatever the click sets off finds no press left over.
    pressed_ = false;
    if (click) input<PictureBox>([](PictureBox& box) { box.userClick(); });
}

}  // namespace platform::qt
