// A check box or an option button. Qt never ticks it on its own: a click goes to the control's
// userClick, which decides, and the widget shows the control's value as it then stands. Option
// buttons are not grouped by Qt either: the run time unchooses the others of the frame.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include "platform/forms/CheckBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/qt/Background.h"
#include "platform/qt/ControlView.h"

namespace platform::qt {

template <class Button, class Model>
class ToggleView : public Button, public ControlView {
public:
    ToggleView(Model& model, QWidget* parent) : Button(parent), ControlView(model) {
        this->setObjectName(QString::fromStdString(model.name()));
        this->setAutoExclusive(false);
        Background::apply(*this, model.design().backColor, model.design().transparent);
        QObject::connect(this, &QAbstractButton::clicked, this,
                         [this] { input<Model>([](Model& m) { m.userClick(); }); });
    }
    QWidget* widget() override { return this; }
    void sync(ControlChange change) override {
        if (control() == nullptr) return;
        const auto& model = static_cast<const Model&>(*control());
        if (change == ControlChange::Value) {
            this->setChecked(isOn(model));
        } else if (change == ControlChange::Caption) {
            this->setText(QString::fromStdString(model.caption()));
        } else {
            syncWidget(change);
        }
    }

protected:
    void nextCheckState() override {}
    // The whole control takes the click, not only its box and caption.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

private:
    static bool isOn(const CheckBox& box) { return box.value() == 1; }
    static bool isOn(const OptionButton& option) { return option.value(); }
};

using CheckBoxView = ToggleView<QCheckBox, CheckBox>;
using OptionButtonView = ToggleView<QRadioButton, OptionButton>;

}  // namespace platform::qt
