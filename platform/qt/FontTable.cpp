#include "platform/qt/FontTable.h"

#include <QStringList>
#include <cmath>

namespace platform::qt {

namespace {
// The one place that says which installed faces stand in for the designs' faces (resources/fonts.md
// gives the reasons); the set-up installs them.
struct Substitution {
    const char* face;
    QStringList standIns;
};

const Substitution kSubstitutions[] = {
    {"Zyme", {"eurofurence", "Comic Neue", "DejaVu Sans"}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
};
}  // namespace

void FontTable::install() {
    for (const Substitution& s : kSubstitutions)
        QFont::insertSubstitutions(QString::fromLatin1(s.face), s.standIns);
}

int FontTable::pixelSize(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont FontTable::toQFont(const Font& font) {
    QFont f(QString::fromStdString(font.name));
    f.setPixelSize(pixelSize(font.size));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

}  // namespace platform::qt
