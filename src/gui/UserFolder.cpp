#include "gui/UserFolder.h"

#include <QDir>
#include <QStandardPaths>

QString UserDataFolder() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) {
    return QString();
  }
  const QString folder = QDir(base).filePath(QStringLiteral("ritmovid"));
  if (!QDir().mkpath(folder)) {
    return QString();
  }
  return folder;
}
