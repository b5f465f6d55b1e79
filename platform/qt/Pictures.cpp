/*
 * Turns a picture's name into a file path and loads it through Qt's shared pixmap cache. An empty
 * name gives an empty result without touching the disk.
 */
#include "platform/qt/Pictures.h"

#include <QDir>
#include <QPixmapCache>

#ifndef VELMORA_RESOURCE_DIR
#define VELMORA_RESOURCE_DIR "resources"
#endif

namespace platform::qt {

QString Pictures::folder() {
    const QString override = qEnvironmentVariable("VELMORA_RESOURCES");
    return override.isEmpty() ? QStringLiteral(VELMORA_RESOURCE_DIR) : override;
}

QString Pictures::path(const std::string& name) {
    return QDir(folder()).filePath(QString::fromStdString(name));
}

QPixmap Pictures::load(const std::string& name) {
    if (name.empty()) return {};
    const QString file = path(name);
    QPixmap picture;
    // The cache key is the full path, so another folder never yields the wrong picture. A failed
    // load is not stored, and the next request tries the file again.
    if (!QPixmapCache::find(file, &picture) && picture.load(file)) QPixmapCache::insert(file, picture);
    return picture;
}

QIcon Pictures::icon(const std::string& name) {
    if (name.empty()) return {};
    return QIcon(path(name));
}

}  // namespace platform::qt
