// The pictures the designs name, read from the resource folder: $VELMORA_RESOURCES when set, else
// the folder compiled in. A picture that cannot be read is a null pixmap, and shows nothing.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <string>

namespace platform::qt {

class Pictures {
public:
    static QString folder();
    static QString path(const std::string& name);
    static QPixmap load(const std::string& name);
    static QIcon icon(const std::string& name);
};

}  // namespace platform::qt
