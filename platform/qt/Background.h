// How a control or window fills what lies behind its content: its own colour, the run time's
// default (the classic button face), or nothing, so that its container shows through.
#pragma once

#include <optional>

#include "platform/forms/Design.h"

class QWidget;

namespace platform::qt {

class Background {
public:
    static void apply(QWidget& widget, const std::optional<Rgb>& colour, bool transparent);
};

}  // namespace platform::qt
