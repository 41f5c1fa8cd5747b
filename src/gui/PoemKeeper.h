#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "app/KeptPoem.h"

// Keeps the poem of the edit field between sessions, at the times CKeptPoem
// gives: the timer of its pause after typing, and when the window closes;
// shows it again when the window opens.
class CPoemKeeper : public QObject {
  Q_OBJECT

 public:
  // Keeps nothing when fileName is empty.
  CPoemKeeper(QPlainTextEdit* edit, const QString& fileName, QObject* parent = nullptr);
  ~CPoemKeeper() override;

  // "Poem.txt" in the per-user folder; empty when there is no such folder.
  static QString DefaultFile();

  // Shows the kept poem, if any, without an undo step.
  void Restore();
  // Writes the poem now if it changed since the last write. False when the
  // write failed; the first failure after a success is shown to the user.
  bool SaveNow();

  QString FileName() const;

  static constexpr int kDelayMs = CKeptPoem::kDelayMs;

 private:
  void OnChanged();
  bool Write(bool report);

  QPointer<QPlainTextEdit> m_edit;
  CKeptPoem m_kept;
  QTimer m_timer;
};
