#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MarkLessons.h"
#include "app/WindowCommands.h"
#include "common/MessageSink.h"
#include "common/StressAsker.h"
#include "stress/StressDatabase.h"
#include "stress/StressOptions.h"
#include "win/PickedWords.h"
#include "win/PoemKeeper.h"
#include "win/RhymeMargin.h"
#include "win/WinDialog.h"
#include "win/WinMessageSink.h"
#include "win/WinStressAsker.h"

// The main window: the menu, the toolbar of five buttons and the poem's edit
// field. Its run is the program's only loop; closing it ends the program.
class CRitmovidDlg : public CWinDialog {
 public:
  // folder holds "StressData.txt", "Settings.dat" and "Result.htm" (the
  // current directory when empty); keptPoem: where the poem of the field is
  // kept between runs (empty: nowhere); the window's size and place are kept
  // beside it. poem: a file to open once the window is up (empty: none).
  CRitmovidDlg(std::filesystem::path folder, std::filesystem::path keptPoem, std::filesystem::path poem = {});
  ~CRitmovidDlg() override;
  // Shows the window and runs its loop until it closes.
  int Run();

  std::string m_text;  // the field's text when the last placement started (cp1251)
  int m_bCloseRequested = 0;
  int m_bLayoutReady = 0;

 protected:
  BOOL OnInitDialog() override;
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  void OnCancel() override;

 private:
  // The menu and the keys from the table of commands.
  void CreateCommands();
  void CreateToolbar();
  void OnCommand(EWindowCommand command);
  void Layout();
  void OnCheckRhythm();
  void OnPlaceStresses();
  void OnRemoveStresses();
  void OnSettings();
  void OnClear();
  void OnExit();
  void OnReadme();
  void OnAbout();
  void OnOpen();
  void OpenPoem(const std::filesystem::path& path);
  void OnSaveAs();
  // The user moved the mark of a picked-out word: the dictionary learns it.
  void OnMarkMoved(const std::string& word);
  // The poem changed: an undo or a redo of a moved mark takes back or teaches again what it taught.
  void FollowMarkLessons();
  bool OnToolTipNotify(NMHDR* header);
  void ReplaceText(const std::wstring& text);
  void SelectMalformedMark(int lineIndex);
  void ShowDictionaryProblem();
  void ShowWriteError(const std::filesystem::path& path);
  void ShowReportNotOpened();
  static CStressOptions PlacementOptions();

  std::filesystem::path m_folder;  // the user's files
  HWND m_edit = nullptr;
  HWND m_toolbar = nullptr;
  HICON m_hIcon = nullptr;
  HICON m_hSmallIcon = nullptr;
  HACCEL m_accelerators = nullptr;
  std::filesystem::path m_keptPoem;
  std::filesystem::path m_poemAtStart;
  std::filesystem::path m_windowPlace;
  std::unique_ptr<CPoemKeeper> m_keeper;
  std::unique_ptr<CRhymeMargin> m_rhymeMargin;
  std::unique_ptr<CPickedWords> m_pickedWords;
  std::wstring m_poemFolder;
  std::wstring m_tip;  // the tooltip text asked for last
  CWinMessageSink m_messageSink;
  CWinStressAsker m_asker;
  // The user's stress dictionary, loaded when the window opens.
  CStressDatabase m_dictionary;
  CMarkLessons m_lessons;
  // The picked-out words an undo or a redo brings back, shown once the field's change is done.
  std::vector<CWordSpan> m_lessonSpans;
};
