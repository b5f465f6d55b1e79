/*
 * Paints the picture over the background that Qt has already filled; with a null picture only that
 * background shows.
 */
#include "platform/qt/ClientArea.h"

#include <QPainter>

namespace platform::qt {

ClientArea::ClientArea(QPixmap picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
    setObjectName(QStringLiteral("client"));
}

void ClientArea::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter(this).drawPixmap(0, 0, picture_);
}

}  // namespace platform::qt
