#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QTimer>

// Keeps the poem of the edit field between sessions: writes it to a file
// (whole or not at all) a moment after the user stops typing, and when the
// window closes; shows it again when the window opens.
class CPoemKeeper : public QObject {
  Q_OBJECT

 public:
  // Keeps nothing when fileName is empty.
  CPoemKeeper(QPlainTextEdit* edit, QString fileName, QObject* parent = nullptr);
  ~CPoemKeeper() override;

  // "Poem.txt" in the per-user folder; empty when there is no such folder.
  static QString DefaultFile();

  // Shows the kept poem, if any, without an undo step.
  void Restore();
  // Writes the poem now if it changed since the last write. False when the
  // write failed; the first failure after a success is shown to the user.
  bool SaveNow();

  const QString& FileName() const { return m_fileName; }

  static constexpr int kDelayMs = 800;

 private:
  void OnChanged();
  bool Write(bool report);

  QPointer<QPlainTextEdit> m_edit;
  QString m_fileName;
  QTimer m_timer;
  bool m_changed = false;
  bool m_reported = false;
};
