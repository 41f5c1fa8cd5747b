/*
 * Opens a file through xdg-open when it is found and a context is alive, otherwise through Qt's
 * desktop services.
 */
#include "gui/DesktopOpener.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool CDesktopOpener::OpenDocument(const std::string& path) {
  const QString file = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!xdgOpen.isEmpty() && m_context != nullptr) {
    // xdg-open says by its exit status whether a viewer took the file.
    auto* process = new QProcess(m_context);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer started;
    started.start();
    // The handler holds its own copies, so a late report does not need this opener to be alive.
    const CFailure onFailure = m_onLateFailure;
    QObject::connect(
        process, &QProcess::finished, m_context,
        [process, started, onFailure, path](int code, QProcess::ExitStatus status) {
          process->deleteLater();
          // Exit code 3 after 2 seconds is reported; the same code after 20 seconds is not.
          if ((status != QProcess::NormalExit || code != 0) && started.elapsed() < kRefusalMs && onFailure) {
            onFailure(path);
          }
        });
    process->start(xdgOpen, {file});
    if (!process->waitForStarted()) {
      // A process that failed to start emits no finished signal, so the handler would never delete
      // it.
      delete process;
      return false;
    }
    return true;
  }
#endif
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
