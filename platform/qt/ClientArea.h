// The client area of a window: its background colour, and its background picture drawn at its
// own size from the top-left corner, neither stretched nor tiled. The controls are its children.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform::qt {

class ClientArea : public QWidget {
public:
    ClientArea(QPixmap picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace platform::qt
