// A frame: an etched rectangle with its caption set into the top line, over its own colour.
// Without a caption only the rectangle shows (a frame two pixels high is a rule). The controls
// inside are its child widgets, placed from its top-left corner.
#pragma once

#include <QWidget>

#include "platform/forms/Frame.h"
#include "platform/qt/ControlView.h"

namespace platform::qt {

class FrameView : public QWidget, public ControlView {
public:
    FrameView(Frame& frame, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ControlChange change) override;
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    bool bordered_;
};

}  // namespace platform::qt
