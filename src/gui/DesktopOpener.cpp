#include "gui/DesktopOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void CDesktopOpener::OpenDocument(const std::string& path) {
  // The viewer's answer is not examined.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
}
