#pragma once

#include <QDir>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/DocumentOpener.h"

class QWidget;

// A fresh, empty current directory for one test; the old one comes back after.
// The per-user folder (XDG_DATA_HOME) lies inside it, so that no test touches
// the user's own.
class CTempWorkDir {
 public:
  CTempWorkDir();
  ~CTempWorkDir();
  CTempWorkDir(const CTempWorkDir&) = delete;
  CTempWorkDir& operator=(const CTempWorkDir&) = delete;

  QString FilePath(const QString& name) const { return m_dir.filePath(name); }
  bool IsValid() const { return m_dir.isValid(); }

 private:
  QString m_previous;
  QByteArray m_previousDataHome;
  bool m_hadDataHome;
  QTemporaryDir m_dir;
};

// Records the documents the window asks to open instead of starting a viewer.
class CRecordingOpener : public CDocumentOpener {
 public:
  bool OpenDocument(const std::string& path) override {
    m_paths.push_back(path);
    return m_result;
  }
  std::vector<std::string> m_paths;
  bool m_result = true;  // what every call answers
};

// Answers the modal dialogs that a command opens, one step per dialog, in
// order. A dialog that no step is left for is closed and counted, so that a
// failing test does not hang.
class CModalScript : public QObject {
  Q_OBJECT

 public:
  using CStep = std::function<void(QWidget*)>;

  CModalScript();
  void Add(CStep step);
  bool AllDone() const { return m_steps.empty(); }
  int Unexpected() const { return m_unexpected; }
  // Captions of the dialogs seen, in order.
  const QStringList& Seen() const { return m_seen; }

 private:
  void Poll();

  std::deque<CStep> m_steps;
  QPointer<QWidget> m_last;
  QTimer m_timer;
  int m_unexpected = 0;
  QStringList m_seen;
};

// The cp1251 bytes of a UTF-8 text, and back.
std::string W(const QString& text);
QString U(const std::string& cp1251);

QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);

// Finds a child by object name and type, or fails the test.
template <typename T>
T* Child(QObject* parent, const QString& name) {
  return parent->findChild<T*>(name);
}
