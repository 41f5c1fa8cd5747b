#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

#include "app/MarkLessons.h"
#include "app/WindowCommands.h"
#include "gui/DesktopOpener.h"
#include "gui/DialogStressAsker.h"
#include "gui/MessageBoxSink.h"
#include "stress/StressDatabase.h"
#include "stress/StressOptions.h"

class CPickedWords;
class CPoemKeeper;
class QAction;
class QMenuBar;
class QPlainTextEdit;
class QToolBar;

// The main window: the "File" menu, a toolbar of five buttons and the edit
// field with the poem. Every command runs to its end before the next one.
// Esc and Enter never close it; "Выход" and the window's close command do.
class CRitmovidDlg : public QDialog {
  Q_OBJECT

 public:
  // opener shows the report; the desktop's viewer when none is given. The
  // poem is kept between sessions in CPoemKeeper::DefaultFile.
  // folder holds "StressData.txt", "Settings.dat" and "Result.htm"; the
  // current directory when empty.
  explicit CRitmovidDlg(QWidget* parent = nullptr, CDocumentOpener* opener = nullptr,
                        std::filesystem::path folder = {});
  ~CRitmovidDlg() override;

  void OnCheckRhythm();
  void OnPlaceStresses();
  void OnRemoveStresses();
  void OnSettings();
  void OnClear();
  void OnExit();
  void OnReadme();
  void OnAbout();
  void OnOpen();
  void OnSaveAs();
  // The user put the mark of a picked-out word on another vowel: the dictionary learns the word.
  void OnMarkMoved(const std::string& word);
  // The poem changed: an undo or a redo of a moved mark takes back or teaches again what it taught.
  void FollowMarkLessons();

  // A command of the menu or the toolbar.
  void OnCommand(EWindowCommand command);
  // The poem of the edit field (UTF-8).
  std::string PoemText() const;

  // The user's stress dictionary as the window holds it.
  CStressDatabase& Dictionary() { return m_dictionary; }

  // Enter does nothing; Esc closes only after a close request.
  void accept() override;
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Placement as the window does it: the lexicon always, questions as the options say.
  static CStressOptions PlacementOptions();
  // The window's questions when the options ask, else nullptr.
  CStressQuestions* Questions(CStressQuestions& questions);
  void OnInitDialog();
  void CreateMenu();
  void CreateToolbar();
  // Replaces the whole text of the field as one step that undo takes back.
  void ReplaceText(const QString& text);
  // An error box naming the file that could not be written.
  void ShowWriteError(const std::filesystem::path& path);
  std::filesystem::path ReportPath() const;
  // Says where the report was written when no viewer took it, with a way to open its folder.
  void ShowReportNotOpened();
  // Why the stress dictionary could not be read or saved.
  void ShowDictionaryProblem();

  std::filesystem::path m_folder;  // the user's files
  QPlainTextEdit* m_edit = nullptr;
  QMenuBar* m_menuBar = nullptr;
  QToolBar* m_toolbar = nullptr;
  CPickedWords* m_pickedWords = nullptr;  // owned by the field
  int m_bCloseRequested = 0;

  CMessageBoxSink m_messageSink;
  CDialogStressAsker m_asker;
  // The user's stress dictionary, loaded when the window opens.
  CStressDatabase m_dictionary;
  CMarkLessons m_lessons;
  CDesktopOpener m_desktopOpener;
  CDocumentOpener* m_opener;
  std::unique_ptr<CPoemKeeper> m_keeper;
  QString m_poemFolder;  // where "Открыть…" and "Сохранить как…" start
};
