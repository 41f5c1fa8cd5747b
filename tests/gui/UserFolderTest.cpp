// The per-user folder: started from the menu, the window keeps its files
// there, whatever folder it was started in.
#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "common/Settings.h"
#include "gui/RitmovidDlg.h"
#include "gui/UserFolder.h"
#include "stress/StressDatabase.h"
#include "support/SettingsGuard.h"

class CUserFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void WindowKeepsItsFilesInTheFolder();
  void FolderThatCannotBeMadeLeavesTheCurrentOne();

 private:
  std::unique_ptr<CTempWorkDir> m_start;  // the folder the desktop starts us in
  std::unique_ptr<QTemporaryDir> m_home;  // stands for $XDG_DATA_HOME
};

void CUserFolderTest::init() {
  m_start = std::make_unique<CTempWorkDir>();
  m_home = std::make_unique<QTemporaryDir>();
  QVERIFY(m_start->IsValid() && m_home->isValid());
  qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
  CSettingsGuard::Reset();
}

void CUserFolderTest::cleanup() {
  qunsetenv("XDG_DATA_HOME");
  m_start.reset();
  m_home.reset();
}

void CUserFolderTest::WindowKeepsItsFilesInTheFolder() {
  const QString folder = m_home->filePath(QStringLiteral("data/ritmovid"));
  QCOMPARE(UserDataFolderPath(), folder);
  QVERIFY(!QDir(folder).exists());

  // First start: the folder is made and handed to the window; the current one stays.
  const QString made = UserDataFolder();
  QCOMPARE(made, folder);
  QCOMPARE(QDir::currentPath(), QDir(m_start->FilePath(QString())).canonicalPath());

  // A dictionary moved there is what the window loads.
  WriteFileBytes(QDir(folder).filePath(QStringLiteral("StressData.txt")), QByteArray("\xEC*\xEE\xF0\xE5\r\n"));
  CRecordingOpener opener;
  CRitmovidDlg window(nullptr, &opener, std::filesystem::path(made.toStdU16String()));
  QCOMPARE(window.Dictionary().GetEntries().size(), std::size_t{1});
  QCOMPARE(QFileInfo(QString::fromStdString(g_Settings.m_path)).absolutePath(), QDir(folder).absolutePath());

  // The report lands there too, and nothing in the folder we were started in.
  const QByteArray poem = ReadFileBytes(QStringLiteral(RITMOVID_TEST_DATA "/gui/poem.txt"));
  window.findChild<QPlainTextEdit*>(QStringLiteral("m_edit"))->setPlainText(QString::fromUtf8(poem));
  CModalScript script;
  window.findChild<QAction*>(QStringLiteral("menuCheckRhythm"))->trigger();
  QCOMPARE(script.Unexpected(), 0);
  QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("Result.htm"))));
  QVERIFY(!QFile::exists(m_start->FilePath(QStringLiteral("Result.htm"))));

  QCOMPARE(opener.m_paths, std::vector<std::string>{QDir(folder).filePath(QStringLiteral("Result.htm")).toStdString()});

  // A second start finds the folder as it was left.
  QCOMPARE(UserDataFolder(), folder);
  QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("StressData.txt"))));
}

void CUserFolderTest::FolderThatCannotBeMadeLeavesTheCurrentOne() {
  // $XDG_DATA_HOME is a file, so no folder can be made below it.
  WriteFileBytes(m_home->filePath(QStringLiteral("data")), QByteArray("not a folder"));
  const QString before = QDir::currentPath();
  QVERIFY(UserDataFolder().isEmpty());
  QCOMPARE(QDir::currentPath(), before);
}

QTEST_MAIN(CUserFolderTest)
#include "UserFolderTest.moc"
