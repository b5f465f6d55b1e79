// The fonts the designs ask for, as Qt fonts: the stand-ins for faces the desktop lacks, and the
// point sizes turned into pixels at the designs' own 96 dots an inch (15 twips a pixel), so that a
// caption fits its control whatever the screen's resolution.
// It does not check that a face is installed: what is missing falls back through Qt's substitutions.
#pragma once

#include <QFont>

#include "platform/forms/Design.h"

namespace platform::qt {

class FontTable {
public:
    // Registers the stand-ins; must run before the first widget is built.
    static void install();
    static QFont toQFont(const Font& font);
    static int pixelSize(double points);
};

}  // namespace platform::qt
