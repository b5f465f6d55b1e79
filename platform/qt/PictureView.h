// A picture box or an image: the picture drawn at its own size from the top-left corner, cut off
// at the edges, never stretched or tiled. A picture box has the run time's default border (a
// two-pixel sunken edge), takes the focus and clicks; an auto-size one takes the picture's size
// plus the border. An image has no border and takes no input.
#pragma once

#include <QFrame>
#include <QPixmap>

#include "platform/qt/ControlView.h"

namespace platform::qt {

class PictureView : public QFrame, public ControlView {
public:
    PictureView(Control& control, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ControlChange change) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool clickable_;
    bool pressed_ = false;
};

}  // namespace platform::qt
