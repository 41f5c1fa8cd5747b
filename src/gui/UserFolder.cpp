#include "gui/UserFolder.h"

#include <QDir>
#include <QStandardPaths>

QString UserDataFolderPath() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) {
    return QString();
  }
  return QDir(base).filePath(QStringLiteral("ritmovid"));
}

QString UserDataFolder() {
  const QString folder = UserDataFolderPath();
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    return QString();
  }
  return folder;
}

bool EnterUserDataFolder() {
  const QString folder = UserDataFolder();
  return !folder.isEmpty() && QDir::setCurrent(folder);
}
