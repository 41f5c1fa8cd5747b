/*
 * Runs the main window of a poem editor, from restoring the kept poem at the start to writing it
 * at the close. Run creates the window and pumps messages, OnMessage sorts them, and OnCommand
 * hands each command to its handler. Handlers turn the field's text into UTF-8, pass it to the
 * placing or checking code, and put a new text back through ReplaceText, whose EN_CHANGE refreshes
 * the rhyme margin and the picked-out words. Placement, moved marks and their undo share one
 * dictionary. Work that must wait until the window is up or the field has finished a change is
 * posted as a WM_APP message.
 */
#include "win/RitmovidDlg.h"

// clang-format off
#include <windows.h>  // before the headers that need it
// clang-format on
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/EditorText.h"
#include "app/GuessedWords.h"
#include "app/Messages.h"
#include "app/Placement.h"
#include "app/RhythmCheck.h"
#include "app/UserFiles.h"
#include "app/WindowCommands.h"
#include "common/Cp1251.h"
#include "common/PathText.h"
#include "common/Settings.h"
#include "common/TextFile.h"
#include "common/WinError.h"
#include "stress/Lexicon.h"
#include "stress/StressDatabase.h"
#include "win/AboutDlg.h"
#include "win/DlgReadme.h"
#include "win/DlgSetting.h"
#include "win/PoemFile.h"
#include "win/ToolbarImages.h"
#include "win/WinText.h"
#include "win/WindowPlace.h"
#include "win/resource.h"

namespace {

// A file dialog's types: each name and its pattern after a NUL, a second NUL at the end.
std::wstring FilterOf(std::initializer_list<std::pair<std::string_view, const wchar_t*>> types) {
  std::wstring filter;
  for (const auto& [name, pattern] : types) {
    filter += WideFromUtf8(name);
    filter += L'\0';
    filter += pattern;
    filter += L'\0';
  }
  // The loop ends each pattern with one NUL; the second, closing NUL is the terminator that
  // c_str() supplies. One type "Poems" with "*.txt" gives Poems, NUL, *.txt, NUL, and then that
  // terminator.
  return filter;
}
const std::wstring kPoemFilter = FilterOf({{kPoemFiles, L"*.txt"}, {std::string(kAllFiles) + " (*.*)", L"*.*"}});
// The second type writes the marks as dictionaries print them.
const std::wstring kSaveFilter =
    FilterOf({{kPoemFiles, L"*.txt"}, {kAcuteFiles, L"*.txt"}, {std::string(kAllFiles) + " (*.*)", L"*.*"}});
// Counts from 1, as the file dialog does, so it must follow the order of the types in kSaveFilter.
constexpr DWORD kAcuteFilterIndex = 2;
// The window's size and place, beside the kept poem.
constexpr wchar_t kWindowPlaceFileName[] = L"Window.txt";
// After the window is up: the dictionary's problem, the poem named at the start.
constexpr UINT kShowDictionaryProblem = WM_APP;
constexpr UINT kOpenPoemAtStart = WM_APP + 1;
// After an undo or a redo of a moved mark: its picked-out words and the dictionary saved.
constexpr UINT kShowLessonWords = WM_APP + 2;

// The check's one question in a message box of the window.
class CPlaceFirstBox : public CCheckQuestion {
 public:
  CPlaceFirstBox(HWND window, std::function<std::string()> place) : m_window(window), m_place(std::move(place)) {}
  // Anything but Yes counts as a no, including a box that could not be shown.
  bool AskPlaceFirst(int) override {
    return MessageBoxW(m_window, WideFromUtf8(kPlaceFirstQuestion).c_str(), WideFromUtf8(kCheckCaption).c_str(),
                       MB_YESNO | MB_ICONQUESTION) == IDYES;
  }
  std::string PlaceFirst() override { return m_place(); }

 private:
  HWND m_window;
  std::function<std::string()> m_place;
};

// "Ctrl+Shift+S" as an accelerator of the command id; false for a key it does not know.
bool AcceleratorOf(std::string_view key, int id, ACCEL& accel) {
  accel = ACCEL{FVIRTKEY, 0, static_cast<WORD>(id)};
  for (;;) {
    if (key.starts_with("Ctrl+")) {
      accel.fVirt |= FCONTROL;
      key.remove_prefix(5);
    } else if (key.starts_with("Shift+")) {
      accel.fVirt |= FSHIFT;
      key.remove_prefix(6);
    } else if (key.starts_with("Alt+")) {
      accel.fVirt |= FALT;
      key.remove_prefix(4);
    } else {
      break;
    }
  }
  // The virtual key codes of A to Z and 0 to 9 equal their ASCII codes, so the character is the
  // key. Small letters are refused, because their codes belong to other keys.
  if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9'))) {
    accel.key = static_cast<unsigned char>(key[0]);
    return true;
  }
  if (key.size() >= 2 && key[0] == 'F') {
    // A lone "F" was taken above as a letter, so a digit is expected here. "F5" gives 5 and VK_F1
    // + 4; text that is no number gives 0 and fails the range check.
    const int n = std::atoi(std::string(key.substr(1)).c_str());
    if (n >= 1 && n <= 24) {
      accel.key = static_cast<WORD>(VK_F1 + n - 1);
      return true;
    }
  }
  return false;
}

// The "File" menu, with each command's first key after a tab.
HMENU CreateCommandMenu() {
  HMENU file = CreatePopupMenu();
  for (const CWindowCommand& command : WindowCommands()) {
    if (command.separatorBefore) {
      AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    }
    std::string text(command.text);
    // The text after the tab is for show; the key itself works through CreateCommandKeys, which
    // also takes the command's other keys.
    if (!command.keys[0].empty()) {
      text += '\t';
      text += command.keys[0];
    }
    AppendMenuW(file, MF_STRING, static_cast<UINT_PTR>(command.id), WideFromUtf8(text).c_str());
  }
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
  return bar;
}

// Each key of a command gets its own entry, so a command with two keys has two entries with one
// id. Empty slots and keys that AcceleratorOf refuses are left out.
HACCEL CreateCommandKeys() {
  std::vector<ACCEL> keys;
  for (const CWindowCommand& command : WindowCommands()) {
    for (const std::string_view key : command.keys) {
      ACCEL accel{};
      if (!key.empty() && AcceleratorOf(key, command.id, accel)) {
        keys.push_back(accel);
      }
    }
  }
  return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

}  // namespace

CRitmovidDlg::CRitmovidDlg(std::filesystem::path folder, std::filesystem::path keptPoem, std::filesystem::path poem)
    : CWinDialog(IDD_RITMOVID_DIALOG),
      m_folder(folder.empty() ? CurrentFolder() : std::move(folder)),
      m_keptPoem(std::move(keptPoem)),
      m_poemAtStart(std::move(poem)),
      m_messageSink(m_hWnd),
      m_asker(m_hWnd) {
  // Without a kept poem m_windowPlace stays empty too, as there is no folder to put it in.
  if (!m_keptPoem.empty()) {
    m_windowPlace = m_keptPoem.parent_path() / kWindowPlaceFileName;
  }
  // Loaded without LR_SHARED, so both icons belong to this object and the destructor must destroy
  // them.
  m_hIcon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                          GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  m_hSmallIcon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  m_accelerators = CreateCommandKeys();
  wchar_t* documents = nullptr;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents))) {
    m_poemFolder = documents;
  }
  // The buffer has to be freed whether the call worked or not; a null pointer is allowed. If it
  // failed, m_poemFolder stays empty and the file dialogs choose their own starting folder.
  CoTaskMemFree(documents);
}

CRitmovidDlg::~CRitmovidDlg() {
  // A window that still stands must go first: its WM_DESTROY uses the toolbar and the members,
  // which are alive until this body ends. The icons follow, since the window shows them.
  if (m_hWnd != nullptr) {
    DestroyWindow(m_hWnd);
  }
  DestroyIcon(m_hIcon);
  DestroyIcon(m_hSmallIcon);
  DestroyAcceleratorTable(m_accelerators);
}

// Returns 1 when the window cannot be created, else 0 after the loop.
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
  // The handle is tested before each wait, so the loop ends once the window is gone, without
  // needing a quit message. A result of 0 (quit) or -1 (error) ends it too.
  while (m_hWnd != nullptr && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // The keys of the commands work wherever the focus is in the window.
    const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    // The accelerators come before IsDialogMessageW, which would otherwise take some keys for
    // moving around the dialog. They are tried just for messages under this window, so another
    // top-level window does not set off its commands.
    if (root == m_hWnd && TranslateAcceleratorW(m_hWnd, m_accelerators, &msg)) {
      continue;
    }
    // A message posted to the thread has no window and so no root; it skips both tests and is
    // dispatched as usual.
    if (root != nullptr && IsDialogMessageW(root, &msg)) {
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

// The order matters: the menu changes the frame, the toolbar needs the window's DPI, and Layout
// needs the toolbar. The objects tied to the field are made after that, and the dictionary's
// problem is posted instead of shown here, before the window is visible.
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
  // The size change in CreateCommands may already call Layout; it returns at once there, because
  // the toolbar does not exist yet.
  m_bLayoutReady = 1;
  CreateCommands();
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
    m_dictionary.Load(m_folder / kDictionaryFileName, PlacementOptions().ask ? &questions : nullptr);
  }
  g_Settings.Load(m_folder / kOptionsFileName);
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
  // FALSE tells the dialog manager that the focus is already set; with TRUE it would move it to
  // the first control and could select the text.
  return FALSE;
}

void CRitmovidDlg::CreateCommands() {
  // The template's client area stays the poem's: the window grows by the menu bar.
  RECT client{};
  // Read before SetMenu, since the menu bar takes its height from the client area.
  GetClientRect(m_hWnd, &client);
  SetMenu(m_hWnd, CreateCommandMenu());
  RECT frame = client;
  AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(m_hWnd, GWL_STYLE)), TRUE,
                           static_cast<DWORD>(GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)), GetDpiForWindow(m_hWnd));
  // The adjusted rectangle starts left of and above zero, so its size is a difference: a left of
  // -8 and a right of 408 make a width of 416 for a client width of 400.
  SetWindowPos(m_hWnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CRitmovidDlg::CreateToolbar() {
  m_toolbar = CreateWindowExW(
      0, TOOLBARCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT | CCS_TOP, 0,
      0, 0, 0, m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_TOOLBAR)), GetModuleHandleW(nullptr), nullptr);
  // Must be sent before the buttons are added, because the control learns from it which version of
  // TBBUTTON it is given.
  SendMessageW(m_toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SIZE size{};
  // The toolbar does not own its image list. This window destroys it, on a change of DPI or in
  // WM_DESTROY.
  HIMAGELIST images = CreateToolbarImages(GetDpiForWindow(m_hWnd), size);
  SendMessageW(m_toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy));
  SendMessageW(m_toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  std::vector<TBBUTTON> buttons;
  const std::span<const CWindowCommand* const> commands = ToolbarCommands();
  for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
    TBBUTTON button{};
    // The button's place in ToolbarCommands is also its image number, so that table and the
    // drawing order in CreateToolbarImages must agree.
    button.iBitmap = i;
    button.idCommand = commands[static_cast<std::size_t>(i)]->id;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_BUTTON;
    buttons.push_back(button);
  }
  SendMessageW(m_toolbar, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
  SendMessageW(m_toolbar, TB_AUTOSIZE, 0, 0);
}

// Runs on each WM_SIZE and again after the toolbar's images change. It does nothing until the
// toolbar exists.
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
  // With a bar 30 pixels high the field starts at 32, and a client height of 400 leaves it 368. A
  // window lower than the bar gives a height of 0, not a negative one.
  MoveWindow(m_edit, 0, top, client.right, std::max(0, static_cast<int>(client.bottom) - top), TRUE);
}

INT_PTR CRitmovidDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Menu items and accelerators send a zero lParam and toolbar buttons send the toolbar's
      // handle. Notices from other controls are kept out, even if their ids match a command.
      if (lParam == 0 || reinterpret_cast<HWND>(lParam) == m_toolbar) {
        if (const CWindowCommand* command = WindowCommandOf(LOWORD(wParam))) {
          OnCommand(command->command);
          return TRUE;
        }
        if (LOWORD(wParam) == ID_README) {
          OnReadme();
          return TRUE;
        }
      }
      // The field can report a change while OnInitDialog is still building these objects, hence
      // the null tests.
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
      // Windows uses the low four bits of a system command itself, so they are masked off before
      // the comparison.
      if ((wParam & 0xFFF0) == IDM_ABOUTBOX) {
        OnAbout();
        return TRUE;
      }
      if (wParam == SC_CLOSE) {
        // Marks a real wish to close. Esc reaches OnCancel as well but does not pass through here,
        // and this flag tells the two apart. FALSE then leaves the command to the default
        // handling.
        m_bCloseRequested = 1;
      }
      return FALSE;
    case WM_SIZE:
      Layout();
      return FALSE;
    case WM_DPICHANGED: {
      // Windows proposes a rectangle scaled for the new monitor; taking it keeps the window the
      // same apparent size.
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(m_hWnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      SIZE size{};
      HIMAGELIST images = CreateToolbarImages(HIWORD(wParam), size);
      SendMessageW(m_toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy));
      HIMAGELIST old =
          reinterpret_cast<HIMAGELIST>(SendMessageW(m_toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images)));
      // The toolbar already uses the new list, so the old one can be freed. Layout is repeated
      // after this because the new images change the bar's height.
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
      // OnCommand's memory guard does not cover posted messages. The spans come from
      // FollowMarkLessons, which stores them just before it posts.
      m_pickedWords->Show(m_lessonSpans);
      if (SaveDictionary(m_dictionary).problem) {
        ShowDictionaryProblem();
      }
      return TRUE;
    case WM_DESTROY:
      // The parent gets WM_DESTROY before its children are destroyed, so the field and the toolbar
      // still answer here. The helpers let go of the field first, then the image list is fetched
      // from the toolbar and freed.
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
  for (const CWindowCommand* command : ToolbarCommands()) {
    if (static_cast<UINT_PTR>(command->id) == header->idFrom) {
      // The tooltip control reads the text through the pointer after this returns, so it must live
      // in a member and not in a local string.
      m_tip = WideFromUtf8(ToolTipOf(*command));
      info->lpszText = m_tip.data();
      info->hinst = nullptr;
      return true;
    }
  }
  return false;
}

void CRitmovidDlg::OnCommand(EWindowCommand command) {
  // A command that runs out of memory stops with a message; the window goes on.
  try {
    switch (command) {
      case EWindowCommand::Open:
        OnOpen();
        break;
      case EWindowCommand::SaveAs:
        OnSaveAs();
        break;
      case EWindowCommand::CheckRhythm:
        OnCheckRhythm();
        break;
      case EWindowCommand::PlaceStresses:
        OnPlaceStresses();
        break;
      case EWindowCommand::RemoveStresses:
        OnRemoveStresses();
        break;
      case EWindowCommand::Clear:
        OnClear();
        break;
      case EWindowCommand::Settings:
        OnSettings();
        break;
      case EWindowCommand::Exit:
        OnExit();
        break;
    }
  } catch (const std::bad_alloc&) {
    ShowError(m_hWnd, WideFromUtf8(kErrorCaption), WideFromUtf8(kOutOfMemory));
  }
}

CStressOptions CRitmovidDlg::PlacementOptions() { return CStressOptions{g_Settings.m_askStresses != 0, true}; }

// Either shows why the check was refused and selects the place, or writes the report and opens it.
// If the user agrees to place the marks first, the check goes on with the text read again after
// OnPlaceStresses.
void CRitmovidDlg::OnCheckRhythm() {
  CPlaceFirstBox question(m_hWnd, [this] {
    OnPlaceStresses();
    return Utf8FromWide(GetText(m_edit));
  });
  const CCheckCommand command = RunCheckCommand(Utf8FromWide(GetText(m_edit)), g_Settings, &question);
  const CRhythmCheck& check = command.check;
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
  const std::filesystem::path report = m_folder / kReportFileName;
  if (WriteTextFile(Utf8FromPath(report), check.report) == 0) {
    ShowWriteError(report);
    return;
  }
  // By its full name: the shell resolves a bare name against its own folder.
  const auto opened =
      reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", report.c_str(), nullptr, L"", SW_SHOWNORMAL));
  // ShellExecuteW reports success with a value above 32; smaller ones are error codes.
  if (opened <= 32) {
    ShowReportNotOpened();
  }
}

void CRitmovidDlg::ShowReportNotOpened() {
  const std::string text =
      ReportNotOpenedMessage(m_folder / kReportFileName) + "\n\n" + std::string(kOpenFolderQuestion);
  const int answer =
      MessageBoxW(m_hWnd, WideFromUtf8(text).c_str(), WideFromUtf8(kCheckCaption).c_str(), MB_YESNO | MB_ICONWARNING);
  if (answer == IDYES) {
    ShellExecuteW(m_hWnd, L"open", m_folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
}

// Line numbers count from 0. A line outside the text is ignored, so the selection stays as it was.
void CRitmovidDlg::SelectMalformedMark(int lineIndex) {
  const std::wstring text = GetText(m_edit);
  const CEditorText lines(Utf8FromWide(text));
  if (lineIndex < 0 || lineIndex >= lines.GetLineCount()) {
    return;
  }
  const auto index = static_cast<std::size_t>(lineIndex);
  const auto start = static_cast<int>(SendMessageW(m_edit, EM_LINEINDEX, index, 0));
  const auto length = static_cast<int>(SendMessageW(m_edit, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
  const int column = MisplacedMarkColumn(
      lines,
      Utf8FromWide(std::wstring_view(text).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length))),
      lineIndex);
  // A column of -1 means no single mark was found, and the caret goes to the start of the line.
  // With a line starting at 40, column 5 selects 45 to 46, while -1 puts the caret at 40.
  const int from = start + std::max(column, 0);
  SendMessageW(m_edit, EM_SETSEL, from, column >= 0 ? from + 1 : from);
  SendMessageW(m_edit, EM_SCROLLCARET, 0, 0);
  SetFocus(m_edit);
}

// Takes the text apart into lines, places the marks and puts the lines back as one undoable
// change.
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
  // StoredForm has to be read before TeachWord changes the entry, as it is what an undo puts back.
  // The lesson also keeps the text and the spans from both sides of the move, so that a later
  // change can be matched with it.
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
  // Compares the whole text with the lessons: a return to the text before a move counts as an
  // undo, and to the text after it as a redo. The lesson is used below just when a step was found.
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
  // This runs inside the field's EN_CHANGE, so showing the words and saving the dictionary wait
  // until the field is done.
  PostMessageW(m_hWnd, kShowLessonWords, 0, 0);
}

void CRitmovidDlg::OnRemoveStresses() {
  // The words are dropped before the text changes, because their positions count the marks about
  // to go.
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
  // The dialog worked on a copy, so Cancel changes nothing. On OK the option fields alone are
  // copied back, and they hold for this run even if the save below fails.
  for (const COptionField& field : CSettings::Fields()) {
    g_Settings.SetOn(field, dlg.m_options.IsOn(field));
  }
  if (!g_Settings.Save()) {
    ShowWriteError(PathFromUtf8(g_Settings.m_path));
  }
}

void CRitmovidDlg::ShowDictionaryProblem() {
  ShowError(m_hWnd, WideFromUtf8(kErrorCaption), WideFromUtf8(DictionaryProblemMessage(m_dictionary)));
}

void CRitmovidDlg::ShowWriteError(const std::filesystem::path& path) {
  ShowError(m_hWnd, WideFromUtf8(kErrorCaption), WideFromUtf8(WriteFailedMessage(path)));
}

void CRitmovidDlg::OnClear() {
  m_pickedWords->Clear();
  ReplaceText(std::wstring());
}

void CRitmovidDlg::OnExit() {
  // Must be set before OnCancel, which otherwise treats the call as Esc and returns.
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
  // Must come before DestroyWindow, since the place is read from the living window.
  WriteWindowPlace(m_windowPlace, m_hWnd);
  m_dictionary.Clear();
  DestroyWindow(m_hWnd);
}

void CRitmovidDlg::OnReadme() {
  CDlgReadme dlg;
  dlg.m_text = Cp1251FromUtf8(kReadmeText);
  dlg.DoModal(m_hWnd);
}

void CRitmovidDlg::OnAbout() {
  CAboutDlg dlg;
  dlg.DoModal(m_hWnd);
}

void CRitmovidDlg::OnOpen() {
  // The first character must be NUL, or the dialog would take the buffer's content as a file name
  // to start with.
  wchar_t file[MAX_PATH * 4] = {};
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = m_hWnd;
  ofn.lpstrFilter = kPoemFilter.c_str();
  ofn.lpstrFile = file;
  ofn.nMaxFile = static_cast<DWORD>(std::size(file));
  ofn.lpstrInitialDir = m_poemFolder.empty() ? nullptr : m_poemFolder.c_str();
  const std::wstring title = WideFromUtf8(kOpenTitle);
  ofn.lpstrTitle = title.c_str();
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  // A cancelled dialog and a failed one both return zero, and both leave the poem alone.
  if (!GetOpenFileNameW(&ofn)) {
    return;
  }
  OpenPoem(std::filesystem::path(file));
}

void CRitmovidDlg::OpenPoem(const std::filesystem::path& path) {
  // Set even if the reading fails, so the next dialog starts in that folder. A bare file name has
  // no parent, which leaves this empty.
  m_poemFolder = path.parent_path().wstring();
  std::wstring text;
  if (!ReadPoemFile(path, text)) {
    ShowError(m_hWnd, WideFromUtf8(kErrorCaption), WideFromUtf8(ReadFailedMessage(path)));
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
  ofn.lpstrFilter = kSaveFilter.c_str();
  // The dialog writes the user's choice back here. Type 2 saves acutes; types 1 and 3 save stars.
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file;
  ofn.nMaxFile = static_cast<DWORD>(std::size(file));
  ofn.lpstrInitialDir = m_poemFolder.empty() ? nullptr : m_poemFolder.c_str();
  const std::wstring title = WideFromUtf8(kSaveAsTitle);
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrDefExt = L"txt";
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (!GetSaveFileNameW(&ofn)) {
    return;
  }
  const std::filesystem::path path(file);
  m_poemFolder = path.parent_path().wstring();
  const EPoemMarks marks = ofn.nFilterIndex == kAcuteFilterIndex ? EPoemMarks::Acutes : EPoemMarks::Stars;
  if (!WritePoemFile(path, GetText(m_edit), marks)) {
    ShowWriteError(path);
  }
}

// The shared way to change the whole text: placing, removing, clearing and opening go through it,
// so each can be undone. It raises EN_CHANGE before it returns.
void CRitmovidDlg::ReplaceText(const std::wstring& text) {
  // Replacing the selection keeps one step of undo, and the field's scroll position.
  const auto first = SendMessageW(m_edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  SendMessageW(m_edit, EM_SETSEL, 0, -1);
  SendMessageW(m_edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  const auto now = SendMessageW(m_edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  SendMessageW(m_edit, EM_LINESCROLL, 0, first - now);
}
