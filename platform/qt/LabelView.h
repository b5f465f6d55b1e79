// A label: its caption as plain text in its font, aligned, wrapped when designed so, on its own
// colour or transparent, with the single-line border when it has one. An auto-size label takes
// the size of its caption in its font and keeps its left and top.
#pragma once

#include <QLabel>

#include "platform/forms/Label.h"
#include "platform/qt/ControlView.h"

namespace platform::qt {

class LabelView : public QLabel, public ControlView {
public:
    LabelView(Label& label, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ControlChange change) override;

private:
    void fit();
    bool autoSize_;
};

}  // namespace platform::qt
