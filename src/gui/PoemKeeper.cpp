#include "gui/PoemKeeper.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

#include "gui/MessageBoxSink.h"
#include "gui/PoemFile.h"
#include "gui/UserFolder.h"

CPoemKeeper::CPoemKeeper(QPlainTextEdit* edit, QString fileName, QObject* parent)
    : QObject(parent), m_edit(edit), m_fileName(std::move(fileName)) {
  m_timer.setSingleShot(true);
  m_timer.setInterval(kDelayMs);
  connect(&m_timer, &QTimer::timeout, this, [this] { Write(true); });
  if (!m_fileName.isEmpty()) {
    connect(m_edit->document(), &QTextDocument::contentsChanged, this, &CPoemKeeper::OnChanged);
  }
}

CPoemKeeper::~CPoemKeeper() {
  // No message box while the window goes away.
  Write(false);
}

QString CPoemKeeper::DefaultFile() {
  const QString folder = UserDataFolder();
  return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("Poem.txt"));
}

void CPoemKeeper::Restore() {
  QString text;
  if (m_fileName.isEmpty() || !QFileInfo::exists(m_fileName) || !ReadPoemFile(m_fileName, text)) {
    return;
  }
  m_edit->setPlainText(text);
  m_changed = false;
  m_timer.stop();
}

bool CPoemKeeper::SaveNow() { return Write(true); }

void CPoemKeeper::OnChanged() {
  m_changed = true;
  m_timer.start();
}

bool CPoemKeeper::Write(bool report) {
  m_timer.stop();
  if (!m_changed || m_fileName.isEmpty() || m_edit == nullptr) {
    return true;
  }
  if (WritePoemFile(m_fileName, PoemText(m_edit))) {
    m_changed = false;
    m_reported = false;
    return true;
  }
  if (report && !m_reported) {
    m_reported = true;
    CMessageBoxSink::Show(m_edit->window(), QStringLiteral("Ошибка"),
                          QStringLiteral("Не удалось сохранить стихотворение в файл \"%1\". Оно останется в окне, "
                                         "но после закрытия программы может пропасть.")
                              .arg(QDir::toNativeSeparators(m_fileName)));
  }
  return false;
}
