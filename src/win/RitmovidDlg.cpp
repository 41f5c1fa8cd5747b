#include "win/RitmovidDlg.h"

// clang-format off
#include <windows.h>  // before the headers that need it
// clang-format on
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/EditorText.h"
#include "app/GuessedWords.h"
#include "app/Placement.h"
#include "app/RhythmCheck.h"
#include "app/UserFiles.h"
#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/LineBuffer.h"
#include "common/PathText.h"
#include "common/Settings.h"
#include "common/TextFile.h"
#include "common/WinError.h"
#include "meter/PoemSize.h"
#include "report/HtmlReport.h"
#include "stress/Lexicon.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"
#include "verse/Poem.h"
#include "win/AboutDlg.h"
#include "win/DlgReadme.h"
#include "win/DlgSetting.h"
#include "win/PoemFile.h"
#include "win/ToolbarImages.h"
#include "win/WinText.h"
#include "win/WindowPlace.h"
#include "win/resource.h"

namespace {

const std::string kReportName(kReportFileName);
constexpr wchar_t kPoemFilter[] = L"Тексты (*.txt)\0*.txt\0Все файлы (*.*)\0*.*\0";
// The second type writes the marks as dictionaries print them.
constexpr wchar_t kSaveFilter[] =
    L"Тексты (*.txt)\0*.txt\0Текст с ударениями как в словарях (*.txt)\0*.txt\0Все файлы (*.*)\0*.*\0";
constexpr DWORD kAcuteFilterIndex = 2;
// The window's size and place, beside the kept poem.
constexpr wchar_t kWindowPlaceFileName[] = L"Window.txt";
// After the window is up: the dictionary's problem, the poem named at the start.
constexpr UINT kShowDictionaryProblem = WM_APP;
constexpr UINT kOpenPoemAtStart = WM_APP + 1;
// After an undo or a redo of a moved mark: its picked-out words and the dictionary saved.
constexpr UINT kShowLessonWords = WM_APP + 2;

struct CButton {
  int command;
  const wchar_t* tip;  // with the command's key, as the menu shows it
};

constexpr CButton kButtons[] = {
    {ID_CHECK_RHYTHM, L"Проверка ритма (F5)"},
    {ID_PLACE_STRESSES, L"Расставить ударения (F6)"},
    {ID_SETTINGS, L"Настройки (F8)"},
    {ID_CLEAR, L"Очистить окно (Ctrl+N)"},
    {ID_REMOVE_STRESSES, L"Убрать ударения (F7)"},
};

std::wstring CurrentFolder() {
  std::error_code error;
  return std::filesystem::current_path(error).wstring();
}

}  // namespace

CRitmovidDlg::CRitmovidDlg(std::filesystem::path keptPoem, std::filesystem::path poem)
    : CWinDialog(IDD_RITMOVID_DIALOG),
      m_keptPoem(std::move(keptPoem)),
      m_poemAtStart(std::move(poem)),
      m_messageSink(m_hWnd),
      m_asker(m_hWnd) {
  if (!m_keptPoem.empty()) {
    m_windowPlace = m_keptPoem.parent_path() / kWindowPlaceFileName;
  }
  m_hIcon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                          GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  m_hSmallIcon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  m_accelerators = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_ACCELERATORS));
  wchar_t* documents = nullptr;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents))) {
    m_poemFolder = documents;
  }
  CoTaskMemFree(documents);
}

CRitmovidDlg::~CRitmovidDlg() {
  if (m_hWnd != nullptr) {
    DestroyWindow(m_hWnd);
  }
  DestroyIcon(m_hIcon);
  DestroyIcon(m_hSmallIcon);
}

int CRitmovidDlg::Run() {
  if (Create(nullptr) == nullptr) {
    return 1;
  }
  // Where the window stood when it was last closed, else where its template puts it.
  if (const std::optional<WINDOWPLACEMENT> place = ReadWindowPlace(m_windowPlace)) {
    SetWindowPlacement(m_hWnd, &*place);
  } else {
    ShowWindow(m_hWnd, SW_SHOWNORMAL);
  }
  MSG msg{};
  while (m_hWnd != nullptr && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // The keys of the commands work wherever the focus is in the window.
    const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (root == m_hWnd && TranslateAcceleratorW(m_hWnd, m_accelerators, &msg)) {
      continue;
    }
    if (root != nullptr && IsDialogMessageW(root, &msg)) {
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

BOOL CRitmovidDlg::OnInitDialog() {
  m_edit = Item(IDC_EDIT);
  // Far more than a poem; the field's default is 30,000 characters.
  SendMessageW(m_edit, EM_SETLIMITTEXT, 0, 0);
  HMENU system = GetSystemMenu(m_hWnd, FALSE);
  wchar_t about[64] = {};
  if (system != nullptr && LoadStringW(GetModuleHandleW(nullptr), IDS_ABOUTBOX, about, 64) > 0) {
    AppendMenuW(system, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(system, MF_STRING, IDM_ABOUTBOX, about);
  }
  SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hSmallIcon));
  m_bCloseRequested = 0;
  m_bLayoutReady = 1;
  CreateToolbar();
  Layout();

  m_keeper = std::make_unique<CPoemKeeper>(m_hWnd, m_edit, m_keptPoem);
  m_keeper->Restore();
  // Rhyme letter and ending beside each line.
  m_rhymeMargin = std::make_unique<CRhymeMargin>(m_edit);
  // The guessed words of the last placement, picked out over the text.
  m_pickedWords = std::make_unique<CPickedWords>(m_edit, [this](const std::string& word) { OnMarkMoved(word); });

  {
    CStressQuestions questions{&m_asker};
    m_dictionary.Load(CurrentFolderFile(kDictionaryFileName), PlacementOptions().ask ? &questions : nullptr);
  }
  g_Settings.Load();
  if (m_dictionary.GetFileProblem() != CStressDatabase::EFileProblem::None) {
    // Said once, when the window is up; the file is then left alone.
    PostMessageW(m_hWnd, kShowDictionaryProblem, 0, 0);
  }
  if (!m_poemAtStart.empty()) {
    PostMessageW(m_hWnd, kOpenPoemAtStart, 0, 0);
  }
  // The caret at the start of the poem, nothing selected.
  SetFocus(m_edit);
  SendMessageW(m_edit, EM_SETSEL, 0, 0);
  return FALSE;
}

void CRitmovidDlg::CreateToolbar() {
  m_toolbar = CreateWindowExW(
      0, TOOLBARCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT | CCS_TOP, 0,
      0, 0, 0, m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_TOOLBAR)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(m_toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SIZE size{};
  HIMAGELIST images = CreateToolbarImages(GetDpiForWindow(m_hWnd), size);
  SendMessageW(m_toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy));
  SendMessageW(m_toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  std::vector<TBBUTTON> buttons;
  for (int i = 0; i < static_cast<int>(std::size(kButtons)); ++i) {
    TBBUTTON button{};
    button.iBitmap = i;
    button.idCommand = kButtons[i].command;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_BUTTON;
    buttons.push_back(button);
  }
  SendMessageW(m_toolbar, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
  SendMessageW(m_toolbar, TB_AUTOSIZE, 0, 0);
}

void CRitmovidDlg::Layout() {
  if (m_bLayoutReady == 0 || m_toolbar == nullptr) {
    return;
  }
  // The toolbar spans the width; the field lies 2 pixels below it and fills the rest.
  SendMessageW(m_toolbar, TB_AUTOSIZE, 0, 0);
  RECT client{};
  GetClientRect(m_hWnd, &client);
  RECT bar{};
  GetWindowRect(m_toolbar, &bar);
  const int top = static_cast<int>(bar.bottom - bar.top) + 2;
  MoveWindow(m_edit, 0, top, client.right, std::max(0, static_cast<int>(client.bottom) - top), TRUE);
}

INT_PTR CRitmovidDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (lParam == 0 || reinterpret_cast<HWND>(lParam) == m_toolbar) {
        switch (LOWORD(wParam)) {
          case ID_CHECK_RHYTHM:
            OnCheckRhythm();
            return TRUE;
          case ID_PLACE_STRESSES:
            OnPlaceStresses();
            return TRUE;
          case ID_REMOVE_STRESSES:
            OnRemoveStresses();
            return TRUE;
          case ID_SETTINGS:
            OnSettings();
            return TRUE;
          case ID_CLEAR:
            OnClear();
            return TRUE;
          case ID_EXIT:
            OnExit();
            return TRUE;
          case ID_README:
            OnReadme();
            return TRUE;
          case ID_OPEN:
            OnOpen();
            return TRUE;
          case ID_SAVE_AS:
            OnSaveAs();
            return TRUE;
          default:
            break;
        }
      }
      if (LOWORD(wParam) == IDC_EDIT && HIWORD(wParam) == EN_CHANGE && m_keeper) {
        m_keeper->OnChanged();
        if (m_rhymeMargin) {
          m_rhymeMargin->Recompute();
        }
        if (m_pickedWords) {
          m_pickedWords->OnChanged();
          FollowMarkLessons();
        }
        return TRUE;
      }
      break;
    case WM_NOTIFY:
      if (OnToolTipNotify(reinterpret_cast<NMHDR*>(lParam))) {
        return TRUE;
      }
      break;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == IDM_ABOUTBOX) {
        OnAbout();
        return TRUE;
      }
      if (wParam == SC_CLOSE) {
        m_bCloseRequested = 1;
      }
      return FALSE;
    case WM_SIZE:
      Layout();
      return FALSE;
    case WM_DPICHANGED: {
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(m_hWnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      SIZE size{};
      HIMAGELIST images = CreateToolbarImages(HIWORD(wParam), size);
      SendMessageW(m_toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy));
      HIMAGELIST old =
          reinterpret_cast<HIMAGELIST>(SendMessageW(m_toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images)));
      ImageList_Destroy(old);
      Layout();
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == CPoemKeeper::kTimer && m_keeper) {
        m_keeper->Write(true);
        return TRUE;
      }
      break;
    case kShowDictionaryProblem:
      ShowDictionaryProblem();
      return TRUE;
    case kOpenPoemAtStart:
      OpenPoem(m_poemAtStart);
      return TRUE;
    case kShowLessonWords:
      m_pickedWords->Show(m_lessonSpans);
      if (SaveDictionary(m_dictionary).problem) {
        ShowDictionaryProblem();
      }
      return TRUE;
    case WM_DESTROY:
      m_pickedWords.reset();
      m_rhymeMargin.reset();
      ImageList_Destroy(reinterpret_cast<HIMAGELIST>(SendMessageW(m_toolbar, TB_GETIMAGELIST, 0, 0)));
      break;
    default:
      break;
  }
  return CWinDialog::OnMessage(message, wParam, lParam);
}

bool CRitmovidDlg::OnToolTipNotify(NMHDR* header) {
  if (header->code != TTN_GETDISPINFOW) {
    return false;
  }
  auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
  for (const CButton& button : kButtons) {
    if (static_cast<UINT_PTR>(button.command) == header->idFrom) {
      info->lpszText = const_cast<wchar_t*>(button.tip);
      info->hinst = nullptr;
      return true;
    }
  }
  return false;
}

CStressOptions CRitmovidDlg::PlacementOptions() { return CStressOptions{g_Settings.m_askStresses != 0, true}; }

void CRitmovidDlg::OnCheckRhythm() {
  CRhythmCheck check = CheckRhythm(CEditorText(Utf8FromWide(GetText(m_edit))), g_Settings, true);
  if (check.result == CRhythmCheck::EResult::PlaceFirst) {
    if (MessageBoxW(m_hWnd, L"В некоторых строках не стоит ни одного ударения. Расставить ударения перед проверкой?",
                    L"Проверка ритма", MB_YESNO | MB_ICONQUESTION) == IDYES) {
      OnPlaceStresses();
    }
    check = CheckRhythm(CEditorText(Utf8FromWide(GetText(m_edit))), g_Settings, false);
  }
  if (check.result == CRhythmCheck::EResult::Refused) {
    m_messageSink.ShowMessage(check.refusal.caption, check.refusal.hint.empty()
                                                         ? check.refusal.text
                                                         : check.refusal.text + "\n\n" + check.refusal.hint);
    // Then the place it meant.
    if (check.refusal.line >= 0) {
      SelectMalformedMark(check.refusal.line);
    }
    return;
  }
  if (WriteTextFile(kReportName, check.report) == 0) {
    ShowWriteError(kReportName);
    return;
  }
  // By its full name: the shell resolves a bare name against its own folder.
  const std::wstring report = (std::filesystem::path(CurrentFolder()) / L"Result.htm").wstring();
  const auto opened =
      reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", report.c_str(), nullptr, L"", SW_SHOWNORMAL));
  if (opened <= 32) {
    ShowReportNotOpened();
  }
}

void CRitmovidDlg::ShowReportNotOpened() {
  const std::wstring path = (std::filesystem::path(CurrentFolder()) / L"Result.htm").wstring();
  const int answer = MessageBoxW(m_hWnd,
                                 (L"Отчёт записан в файл\n" + path +
                                  L"\n\nОткрыть его не удалось: не нашлось программы для просмотра HTML, или она "
                                  L"отказалась его открыть.\n\nОткрыть папку?")
                                     .c_str(),
                                 L"Проверка ритма", MB_YESNO | MB_ICONWARNING);
  if (answer == IDYES) {
    ShellExecuteW(m_hWnd, L"open", CurrentFolder().c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
}

void CRitmovidDlg::SelectMalformedMark(int lineIndex) {
  const std::wstring text = GetText(m_edit);
  const CEditorText lines(Utf8FromWide(text));
  if (lineIndex < 0 || lineIndex >= lines.GetLineCount()) {
    return;
  }
  const auto index = static_cast<std::size_t>(lineIndex);
  const auto start = static_cast<int>(SendMessageW(m_edit, EM_LINEINDEX, index, 0));
  const auto length = static_cast<int>(SendMessageW(m_edit, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
  std::string cut = lines.Lines()[index];
  cut.resize(std::min<std::size_t>(cut.size(), g_LineBufferSize));
  const std::size_t offset = FindMisplacedMark(cut);
  const int column = offset == std::string::npos
                         ? -1
                         : MarkColumn(Utf8FromWide(std::wstring_view(text).substr(static_cast<std::size_t>(start),
                                                                                  static_cast<std::size_t>(length))),
                                      offset);
  const int from = start + std::max(column, 0);
  SendMessageW(m_edit, EM_SETSEL, from, column >= 0 ? from + 1 : from);
  SendMessageW(m_edit, EM_SCROLLCARET, 0, 0);
  SetFocus(m_edit);
}

void CRitmovidDlg::OnPlaceStresses() {
  const CEditorText lines(Utf8FromWide(GetText(m_edit)));
  m_text = lines.Cp1251();
  CPlacementContext context{m_dictionary, CLexicon::Get(), PlacementOptions(), {&m_asker}};
  const CPlacement placement = PlaceStresses(lines, context, true);
  ReplaceText(WideFromUtf8(lines.Restore(placement.lines)));
  // The guessed words of this placement, picked out in the field's text as it now is.
  m_pickedWords->Show(GuessedWordSpans(Utf8FromWide(GetText(m_edit)), placement.guessed, placement.doubts));
  if (placement.dictionaryProblem) {
    // The words learned in this run stay in memory until the next save that works.
    ShowDictionaryProblem();
  }
}

void CRitmovidDlg::OnMarkMoved(const std::string& word) {
  m_lessons.Add({m_pickedWords->TextBeforeMove(), Utf8FromWide(GetText(m_edit)), m_pickedWords->SpansBeforeMove(),
                 m_pickedWords->Spans(), word, StoredForm(m_dictionary, word)});
  TeachWord(m_dictionary, word);
  if (SaveDictionary(m_dictionary).problem) {
    ShowDictionaryProblem();
  }
}

void CRitmovidDlg::FollowMarkLessons() {
  if (m_lessons.IsEmpty()) {
    return;
  }
  const CMarkLesson* lesson = nullptr;
  const CMarkLessons::EStep step = m_lessons.Follow(Utf8FromWide(GetText(m_edit)), lesson);
  if (step == CMarkLessons::EStep::None) {
    return;
  }
  if (step == CMarkLessons::EStep::Undone) {
    Unteach(m_dictionary, lesson->taught, lesson->previous);
    m_lessonSpans = lesson->pickedBefore;
  } else {
    TeachWord(m_dictionary, lesson->taught);
    m_lessonSpans = lesson->pickedAfter;
  }
  PostMessageW(m_hWnd, kShowLessonWords, 0, 0);
}

void CRitmovidDlg::OnRemoveStresses() {
  m_pickedWords->Clear();
  const CEditorText lines(Utf8FromWide(GetText(m_edit)));
  ReplaceText(WideFromUtf8(lines.Restore(StripStresses(lines))));
}

void CRitmovidDlg::OnSettings() {
  CDlgSetting dlg;
  dlg.m_options = g_Settings;
  if (dlg.DoModal(m_hWnd) != IDOK) {
    return;
  }
  for (const COptionField& field : CSettings::Fields()) {
    g_Settings.SetOn(field, dlg.m_options.IsOn(field));
  }
  if (!g_Settings.Save()) {
    ShowWriteError(PathFromUtf8(g_Settings.m_path));
  }
}

void CRitmovidDlg::ShowDictionaryProblem() {
  const std::wstring path = PathFromUtf8(m_dictionary.m_path).wstring();
  std::wstring text;
  switch (m_dictionary.GetFileProblem()) {
    case CStressDatabase::EFileProblem::NotRegular:
      text = L"\"" + path +
             L"\" — не обычный файл. Словарь ударений не прочитан, и в этот файл ничего не будет "
             L"записано.";
      break;
    case CStressDatabase::EFileProblem::Unreadable:
      text = L"Не удалось прочитать словарь ударений \"" + path + L"\" (" +
             WideFromUtf8(m_dictionary.GetFileError().message()) + L"). В этот файл ничего не будет записано.";
      break;
    case CStressDatabase::EFileProblem::Busy:
      text = L"Словарь ударений \"" + path +
             L"\" занят другой программой. Новые слова остаются в памяти и будут "
             L"записаны при следующей расстановке ударений.";
      break;
    case CStressDatabase::EFileProblem::WriteFailed:
    case CStressDatabase::EFileProblem::None:
      ShowWriteError(PathFromUtf8(m_dictionary.m_path));
      return;
  }
  ShowError(m_hWnd, L"Ошибка", text);
}

void CRitmovidDlg::ShowWriteError(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path shown = std::filesystem::absolute(path, error);
  if (error) {
    shown = path;
  }
  ShowError(m_hWnd, L"Ошибка", L"Не удалось записать файл \"" + shown.make_preferred().wstring() + L"\".");
}

void CRitmovidDlg::OnClear() {
  m_pickedWords->Clear();
  ReplaceText(std::wstring());
}

void CRitmovidDlg::OnExit() {
  m_bCloseRequested = 1;
  OnCancel();
}

void CRitmovidDlg::OnCancel() {
  if (m_bCloseRequested == 0) {
    return;  // Esc never closes the window
  }
  // The dictionary was written after the last placement; only the poem is kept.
  if (m_keeper) {
    m_keeper->Write(false);
  }
  WriteWindowPlace(m_windowPlace, m_hWnd);
  m_dictionary.Clear();
  DestroyWindow(m_hWnd);
}

void CRitmovidDlg::OnReadme() {
  CDlgReadme dlg;
  dlg.m_text = Cp1251FromUtf8("Описания пока нет :(");
  dlg.DoModal(m_hWnd);
}

void CRitmovidDlg::OnAbout() {
  CAboutDlg dlg;
  dlg.DoModal(m_hWnd);
}

void CRitmovidDlg::OnOpen() {
  wchar_t file[MAX_PATH * 4] = {};
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = m_hWnd;
  ofn.lpstrFilter = kPoemFilter;
  ofn.lpstrFile = file;
  ofn.nMaxFile = static_cast<DWORD>(std::size(file));
  ofn.lpstrInitialDir = m_poemFolder.empty() ? nullptr : m_poemFolder.c_str();
  ofn.lpstrTitle = L"Открыть";
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (!GetOpenFileNameW(&ofn)) {
    return;
  }
  OpenPoem(std::filesystem::path(file));
}

void CRitmovidDlg::OpenPoem(const std::filesystem::path& path) {
  m_poemFolder = path.parent_path().wstring();
  std::wstring text;
  if (!ReadPoemFile(path, text)) {
    ShowError(m_hWnd, L"Ошибка", L"Не удалось прочитать файл \"" + path.wstring() + L"\".");
    return;
  }
  // One step of undo takes the old poem back.
  m_pickedWords->Clear();
  ReplaceText(text);
  SendMessageW(m_edit, EM_SETSEL, 0, 0);
  SendMessageW(m_edit, EM_SCROLLCARET, 0, 0);
}

void CRitmovidDlg::OnSaveAs() {
  wchar_t file[MAX_PATH * 4] = {};
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = m_hWnd;
  ofn.lpstrFilter = kSaveFilter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file;
  ofn.nMaxFile = static_cast<DWORD>(std::size(file));
  ofn.lpstrInitialDir = m_poemFolder.empty() ? nullptr : m_poemFolder.c_str();
  ofn.lpstrTitle = L"Сохранить как";
  ofn.lpstrDefExt = L"txt";
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (!GetSaveFileNameW(&ofn)) {
    return;
  }
  const std::filesystem::path path(file);
  m_poemFolder = path.parent_path().wstring();
  const EPoemMarks marks = ofn.nFilterIndex == kAcuteFilterIndex ? EPoemMarks::Acutes : EPoemMarks::Stars;
  if (!WritePoemFile(path, GetText(m_edit), marks)) {
    ShowError(m_hWnd, L"Ошибка", L"Не удалось записать файл \"" + path.wstring() + L"\".");
  }
}

void CRitmovidDlg::ReplaceText(const std::wstring& text) {
  // Replacing the selection keeps one step of undo, and the field's scroll position.
  const auto first = SendMessageW(m_edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  SendMessageW(m_edit, EM_SETSEL, 0, -1);
  SendMessageW(m_edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  const auto now = SendMessageW(m_edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  SendMessageW(m_edit, EM_LINESCROLL, 0, first - now);
}
