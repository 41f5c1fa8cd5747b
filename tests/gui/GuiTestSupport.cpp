/*
 * Moves a test into a temporary directory and back, answers modal dialogs, and converts text and
 * files. A dialog runs its own event loop and blocks the code that opened it, so CModalScript
 * works from a 10 ms timer that keeps firing inside that loop. Steps must therefore be added
 * before the command that opens the dialog.
 */
#include "GuiTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include "common/Cp1251.h"

CTempWorkDir::CTempWorkDir()
    : m_previous(QDir::currentPath()),
      m_previousDataHome(qgetenv("XDG_DATA_HOME")),
      m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
  QDir::setCurrent(m_dir.path());
  qputenv("XDG_DATA_HOME", QDir(m_dir.path()).filePath(QStringLiteral("share")).toLocal8Bit());
}

CTempWorkDir::~CTempWorkDir() {
  QDir::setCurrent(m_previous);
  // An unset variable and an empty one are different states, so the flag decides which to restore.
  if (m_hadDataHome) {
    qputenv("XDG_DATA_HOME", m_previousDataHome);
  } else {
    qunsetenv("XDG_DATA_HOME");
  }
}

CModalScript::CModalScript() {
  m_timer.setInterval(10);
  connect(&m_timer, &QTimer::timeout, this, &CModalScript::Poll);
  m_timer.start();
}

void CModalScript::Add(CStep step) { m_steps.push_back(std::move(step)); }

void CModalScript::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  // A dialog stays active over many polls; m_last keeps it from using up a second step.
  if (modal == nullptr || !modal->isVisible() || modal == m_last) {
    return;
  }
  m_last = modal;
  m_seen << modal->windowTitle();
  if (m_steps.empty()) {
    ++m_unexpected;
    modal->close();
    return;
  }
  CStep step = std::move(m_steps.front());
  m_steps.pop_front();
  step(modal);
}

std::string W(const QString& text) { return Cp1251FromUtf8(text.toStdString()); }

QString U(const std::string& cp1251) { return QString::fromStdString(Utf8FromCp1251(cp1251)); }

QByteArray ReadFileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    file.write(bytes);
  }
}
