/*
 * Carries the poem between the edit field and its kept file. A document change reaches OnChanged,
 * which restarts the pause timer when CKeptPoem asks for it. The timeout, SaveNow and the
 * destructor all end in Write, which hands over the whole text and cancels any pending pause.
 */
#include "gui/PoemKeeper.h"

#include <QPlainTextEdit>
#include <filesystem>

#include "app/Messages.h"
#include "app/UserFiles.h"
#include "gui/MessageBoxSink.h"
#include "gui/PoemFile.h"

CPoemKeeper::CPoemKeeper(QPlainTextEdit* edit, const QString& fileName, QObject* parent)
    : QObject(parent), m_edit(edit), m_kept(std::filesystem::path(fileName.toStdU16String())) {
  m_timer.setSingleShot(true);
  m_timer.setInterval(kDelayMs);
  connect(&m_timer, &QTimer::timeout, this, [this] { Write(true); });
  if (!fileName.isEmpty()) {
    connect(m_edit->document(), &QTextDocument::contentsChanged, this, &CPoemKeeper::OnChanged);
  }
}

CPoemKeeper::~CPoemKeeper() {
  // No message box while the window goes away.
  Write(false);
}

QString CPoemKeeper::DefaultFile() { return QString::fromStdU16String(KeptPoemPath().u16string()); }

QString CPoemKeeper::FileName() const { return QString::fromStdU16String(m_kept.File().u16string()); }

void CPoemKeeper::Restore() {
  std::string text;
  if (!m_kept.Read(text)) {
    return;
  }
  m_edit->setPlainText(QString::fromStdString(text));
  m_kept.Shown();
  // setPlainText emits contentsChanged, so OnChanged may have started the timer for text that was
  // just read from the file.
  m_timer.stop();
}

bool CPoemKeeper::SaveNow() { return Write(true); }

void CPoemKeeper::OnChanged() {
  if (m_kept.Changed()) {
    m_timer.start();
  }
}

bool CPoemKeeper::Write(bool report) {
  m_timer.stop();
  // The QPointer turns null once the field is destroyed; having nothing to write then counts as
  // success.
  if (m_edit == nullptr) {
    return true;
  }
  const CKeptPoem::CWrite write = m_kept.Write(PoemUtf8(m_edit));
  if (write.tellUser && report) {
    CMessageBoxSink::Show(m_edit->window(), QString::fromUtf8(kErrorCaption.data(), kErrorCaption.size()),
                          QString::fromStdString(KeptPoemFailedMessage(ShownPath(m_kept.File()))));
  }
  return write.ok;
}
