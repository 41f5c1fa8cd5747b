/*
 * Builds the main window and carries out its commands on the poem. Menu and toolbar actions both
 * end in OnCommand, which calls one handler; a handler that changes the poem takes the field's
 * text, has the application layer work on it and puts the result back through ReplaceText, so that
 * undo covers it. Placements use the stress dictionary in m_dictionary, and a mark moved by hand
 * teaches it, with m_lessons remembering enough to follow undo and redo. Closing goes through
 * reject, which acts only once m_bCloseRequested is set.
 */
#include "gui/RitmovidDlg.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <filesystem>
#include <new>

#include "app/EditorText.h"
#include "app/GuessedWords.h"
#include "app/Messages.h"
#include "app/Placement.h"
#include "app/PoemFile.h"
#include "app/RhythmCheck.h"
#include "app/UserFiles.h"
#include "common/Accents.h"
#include "common/Cp1251.h"
#include "common/PathText.h"
#include "common/Settings.h"
#include "common/TextFile.h"
#include "gui/AboutDlg.h"
#include "gui/DialogUnits.h"
#include "gui/DlgReadme.h"
#include "gui/DlgSetting.h"
#include "gui/EditPlace.h"
#include "gui/MenuKeys.h"
#include "gui/PaintedIcon.h"
#include "gui/PickedWords.h"
#include "gui/PoemFile.h"
#include "gui/PoemKeeper.h"
#include "gui/RhymeMargin.h"
#include "stress/Lexicon.h"
#include "stress/StressDatabase.h"

namespace {

// Goes through UTF-16, so a path with Cyrillic letters does not depend on the system's narrow
// encoding.
std::filesystem::path PathOf(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QList<QKeySequence> KeysOf(const CWindowCommand& command) {
  QList<QKeySequence> keys;
  for (const std::string_view key : command.keys) {
    if (!key.empty()) {
      keys.append(QKeySequence(Text(key), QKeySequence::PortableText));
    }
  }
  return keys;
}

// The check's one question in a box of this window.
class CPlaceFirstBox : public CCheckQuestion {
 public:
  explicit CPlaceFirstBox(CRitmovidDlg* window) : m_window(window) {}
  bool AskPlaceFirst(int) override {
    QMessageBox question(QMessageBox::Question, Text(kCheckCaption), Text(kPlaceFirstQuestion),
                         QMessageBox::Yes | QMessageBox::No, m_window);
    question.setObjectName(QStringLiteral("placeFirstQuestion"));
    question.button(QMessageBox::Yes)->setText(Text(kYes));
    question.button(QMessageBox::No)->setText(Text(kNo));
    question.setDefaultButton(QMessageBox::Yes);
    return question.exec() == QMessageBox::Yes;
  }
  std::string PlaceFirst() override {
    // Runs the same placement as the command, so the field itself gets the marks as one undo step;
    // the check then receives the text as the field now holds it.
    m_window->OnPlaceStresses();
    return m_window->PoemText();
  }

 private:
  CRitmovidDlg* m_window;
};

const QString kPoemFilter = Text(kPoemFiles) + QStringLiteral(";;") + Text(kAllFiles) + QStringLiteral(" (*)");
// "Сохранить как…" may also write the marks as dictionaries print them.
const QString kAcuteFilter = Text(kAcuteFiles);
const QString kSaveFilter = Text(kPoemFiles) + QStringLiteral(";;") + kAcuteFilter + QStringLiteral(";;") +
                            Text(kAllFiles) + QStringLiteral(" (*)");

QFont PoemFont() {
  QFont font(QStringLiteral("Times New Roman"), 12);
  font.setStyleHint(QFont::Serif);
  return font;
}

}  // namespace

CRitmovidDlg::CRitmovidDlg(QWidget* parent, CDocumentOpener* opener, std::filesystem::path folder)
    : QDialog(parent),
      m_folder(folder.empty() ? CurrentFolder() : std::move(folder)),
      m_messageSink(this),
      m_asker(this),
      m_desktopOpener(this,
                      [this](const std::string& path) {
                        // Only the report brings up the box. The folder that the box can open has
                        // another path, so a call for it does not show the box again.
                        if (path == Utf8FromPath(ReportPath())) {
                          ShowReportNotOpened();
                        }
                      }),
      m_opener(opener != nullptr ? opener : &m_desktopOpener),
      m_poemFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
  // The platform may name a documents folder that does not exist; the file dialogs then start in
  // the home folder.
  if (!QFileInfo(m_poemFolder).isDir()) {
    m_poemFolder = QDir::homePath();
  }
  setObjectName(QStringLiteral("CRitmovidDlg"));
  setWindowTitle(QStringLiteral("Ritmovid"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(CPaintedIcon::Make(CPaintedIcon::kApplication));

  m_edit = new QPlainTextEdit(this);
  m_edit->setObjectName(QStringLiteral("m_edit"));
  m_edit->setFont(PoemFont());
  m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_edit->installEventFilter(this);
  new CRhymeMargin(m_edit);  // owned by the field: rhyme letter and ending beside each line
  m_pickedWords = new CPickedWords(m_edit, [this](const std::string& word) { OnMarkMoved(word); });
  // Connected before the kept poem is restored below. That is harmless, because FollowMarkLessons
  // returns at once while there are no lessons.
  connect(m_edit->document(), &QTextDocument::contentsChanged, this, [this] { FollowMarkLessons(); });

  CreateMenu();
  CreateToolbar();
  new CMenuKeys(m_menuBar);

  // The toolbar spans the width; the field lies 2 pixels below it and fills the rest.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(m_menuBar);
  layout->addWidget(m_toolbar);
  layout->addSpacing(2);
  layout->addWidget(m_edit, 1);

  // The template's size in dialog units of the poem font, plus the menu bar.
  const CDialogUnits du(PoemFont());
  resize(du.X(207), du.Y(234) + m_menuBar->sizeHint().height());

  // Held by the window, not owned by the field: members are destroyed before QWidget deletes its
  // children, so the keeper's destructor can still read the text from m_edit.
  m_keeper = std::make_unique<CPoemKeeper>(m_edit, CPoemKeeper::DefaultFile());
  m_keeper->Restore();

  OnInitDialog();
}

// Defined here because unique_ptr needs the complete CPoemKeeper to delete it, and the header only
// declares that class.
CRitmovidDlg::~CRitmovidDlg() = default;

void CRitmovidDlg::OnInitDialog() {
  m_bCloseRequested = 0;
  CStressQuestions questions{&m_asker};
  m_dictionary.Load(m_folder / kDictionaryFileName, Questions(questions));
  g_Settings.Load(m_folder / kOptionsFileName);
  if (m_dictionary.GetFileProblem() != CStressDatabase::EFileProblem::None) {
    // Said once, when the window is up; the file is then left alone.
    QTimer::singleShot(0, this, [this] { ShowDictionaryProblem(); });
  }
}

void CRitmovidDlg::ShowDictionaryProblem() {
  CMessageBoxSink::Show(this, Text(kErrorCaption), Text(DictionaryProblemMessage(m_dictionary)));
}

std::filesystem::path CRitmovidDlg::ReportPath() const { return m_folder / kReportFileName; }

std::string CRitmovidDlg::PoemText() const { return PoemUtf8(m_edit); }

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
    CMessageBoxSink::Show(this, Text(kErrorCaption), Text(kOutOfMemory));
  }
}

void CRitmovidDlg::CreateMenu() {
  m_menuBar = new QMenuBar(this);
  m_menuBar->setObjectName(QStringLiteral("menuBar"));
  // The menu stays in the window on every desktop.
  m_menuBar->setNativeMenuBar(false);

  // Alt+F opens it; so do Alt alone and F10 (CMenuKeys).
  QMenu* file = m_menuBar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("fileMenu"));
  for (const CWindowCommand& command : WindowCommands()) {
    if (command.separatorBefore) {
      file->addSeparator();
    }
    QAction* action = file->addAction(Text(command.text));
    action->setObjectName(QStringLiteral("menu") + Text(command.name));
    action->setShortcuts(KeysOf(command));
    // The keys work wherever the focus is in the window.
    addAction(action);
    // The identifier is captured by value, since the loop's command reference is gone when the
    // action fires.
    connect(action, &QAction::triggered, this, [this, id = command.command] { OnCommand(id); });
  }

  // No portable system menu here: the About item gets a menu of its own.
  QMenu* help = m_menuBar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("helpMenu"));
  QAction* about = help->addAction(QStringLiteral("&About Ritmovid..."));
  about->setObjectName(QStringLiteral("menuAbout"));
  about->setMenuRole(QAction::AboutRole);
  connect(about, &QAction::triggered, this, &CRitmovidDlg::OnAbout);
}

void CRitmovidDlg::CreateToolbar() {
  m_toolbar = new QToolBar(this);
  m_toolbar->setObjectName(QStringLiteral("m_toolbar"));
  m_toolbar->setMovable(false);
  m_toolbar->setFloatable(false);
  m_toolbar->setIconSize(CPaintedIcon::DesignSize(CPaintedIcon::kCheckRhythm));
  m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);

  // The painted images stand in the order of the buttons.
  constexpr CPaintedIcon::EImage kImages[] = {CPaintedIcon::kCheckRhythm, CPaintedIcon::kPlaceStresses,
                                              CPaintedIcon::kSettings, CPaintedIcon::kClear,
                                              CPaintedIcon::kRemoveStresses};
  // The index is not checked against kImages, so the array must have an image for each command
  // that ToolbarCommands returns, in the same order.
  std::size_t image = 0;
  for (const CWindowCommand* command : ToolbarCommands()) {
    // A second action for the same command, deliberately without shortcuts: Qt treats a key that
    // two actions of one window share as ambiguous and triggers neither. The menu's action carries
    // the keys.
    QAction* action = m_toolbar->addAction(CPaintedIcon::Make(kImages[image++]), Text(command->tip));
    action->setToolTip(Text(ToolTipOf(*command)));
    connect(action, &QAction::triggered, this, [this, id = command->command] { OnCommand(id); });
    QWidget* button = m_toolbar->widgetForAction(action);
    button->setObjectName(QStringLiteral("button") + Text(command->name));
    // Ctrl+Tab leaves the edit field for the buttons; Space presses one.
    button->setFocusPolicy(Qt::TabFocus);
  }
}

CStressOptions CRitmovidDlg::PlacementOptions() { return CStressOptions{g_Settings.m_askStresses != 0, true}; }

CStressQuestions* CRitmovidDlg::Questions(CStressQuestions& questions) {
  // The result points to the caller's object, which must therefore outlive the call it is passed
  // to.
  return PlacementOptions().ask ? &questions : nullptr;
}

void CRitmovidDlg::OnCheckRhythm() {
  CPlaceFirstBox question(this);
  // There are three ways out: a refusal is shown and no report is written, a report that cannot be
  // written is named in an error box, and a written report goes to the opener. The question object
  // lets the check ask for a placement first, which may change the poem in the field.
  const CCheckCommand command = RunCheckCommand(PoemText(), g_Settings, &question);
  const CRhythmCheck& check = command.check;
  if (check.result == CRhythmCheck::EResult::Refused) {
    // A hint follows the refusal's text after a blank line; without a hint the text stands alone,
    // with no trailing line breaks.
    m_messageSink.ShowMessage(check.refusal.caption, check.refusal.hint.empty()
                                                         ? check.refusal.text
                                                         : check.refusal.text + "\n\n" + check.refusal.hint);
    // Then the place it meant.
    if (check.refusal.line >= 0) {
      // The line number is paired with command.text, the text that came back with the check, not
      // with the one passed in. A negative number means that there is no line to show.
      SelectMalformedMark(m_edit, CEditorText(command.text), check.refusal.line);
    }
    return;
  }
  const std::string report = Utf8FromPath(ReportPath());
  // Zero means the write failed. Returning here keeps the opener from showing a report left by an
  // earlier check.
  if (WriteTextFile(report, check.report) == 0) {
    ShowWriteError(ReportPath());
    return;
  }
  if (!m_opener->OpenDocument(report)) {
    ShowReportNotOpened();
  }
}

void CRitmovidDlg::ShowReportNotOpened() {
  QMessageBox box(QMessageBox::Warning, Text(kCheckCaption), Text(ReportNotOpenedMessage(ReportPath())),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("reportNotOpened"));
  // Plain text keeps characters of the path, such as "<" or "&", from being read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  QPushButton* folder = box.addButton(Text(kOpenFolder), QMessageBox::ActionRole);
  folder->setObjectName(QStringLiteral("openFolder"));
  CMessageBoxSink::FitCaption(box);
  box.exec();
  // clickedButton is compared because exec does not return a standard button's value for a button
  // added with addButton and a role.
  if (box.clickedButton() == folder) {
    m_opener->OpenDocument(Utf8FromPath(m_folder));
  }
}

void CRitmovidDlg::OnOpen() {
  QFileDialog dlg(this, Text(kOpenTitle), m_poemFolder, kPoemFilter);
  dlg.setObjectName(QStringLiteral("openDialog"));
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
    return;
  }
  const QString path = dlg.selectedFiles().first();
  // Remembered before the file is read, so the next dialog starts here even when reading fails.
  // The field keeps its old poem in that case.
  m_poemFolder = QFileInfo(path).absolutePath();
  std::string text;
  if (!ReadPoemFile(PathOf(path), text)) {
    CMessageBoxSink::Show(this, Text(kErrorCaption), Text(ReadFailedMessage(PathOf(path))));
    return;
  }
  // One step of undo takes the old poem back.
  ReplaceText(QString::fromStdString(text));
  // ReplaceText puts back the old scroll position, which means nothing for another poem, so the
  // caret goes to the start.
  m_edit->moveCursor(QTextCursor::Start);
}

void CRitmovidDlg::OnSaveAs() {
  QFileDialog dlg(this, Text(kSaveAsTitle), m_poemFolder, kSaveFilter);
  dlg.setObjectName(QStringLiteral("saveDialog"));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setDefaultSuffix(QStringLiteral("txt"));
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
    return;
  }
  const QString path = dlg.selectedFiles().first();
  m_poemFolder = QFileInfo(path).absolutePath();
  const std::string text = PoemText();
  // The chosen filter is recognised by its whole string, so kSaveFilter must contain kAcuteFilter
  // unchanged. The conversion touches only the text being written; the field keeps its marks as
  // they are.
  if (!WritePoemFile(PathOf(path), dlg.selectedNameFilter() == kAcuteFilter ? AcutesFromStars(text) : text)) {
    ShowWriteError(PathOf(path));
  }
}

void CRitmovidDlg::OnPlaceStresses() {
  // The CEditorText taken here must live until Restore, which turns the placed lines back into the
  // text of the whole field. Placement works on the lines alone, and the field changes once, at
  // the end.
  const CEditorText lines(PoemUtf8(m_edit));
  CPlacementContext context{m_dictionary, CLexicon::Get(), PlacementOptions(), {&m_asker}};
  const CPlacement placement = PlaceStresses(lines, context, true);
  ReplaceText(QString::fromStdString(lines.Restore(placement.lines)));
  // The guessed words of this placement, picked out in the field's text as it now is.
  m_pickedWords->Show(GuessedWordSpans(PoemUtf8(m_edit), placement.guessed, placement.doubts));
  if (placement.dictionaryProblem) {
    // The words learned in this run stay in memory until the next save that works.
    ShowDictionaryProblem();
  }
}

void CRitmovidDlg::OnMarkMoved(const std::string& word) {
  // StoredForm has to be read before TeachWord below changes the entry: it is what Unteach gets
  // back when the move is undone. The lesson also keeps the poem and the picked-out words from
  // before and after the move, so that either state can be recognised and shown again.
  m_lessons.Add({m_pickedWords->TextBeforeMove(), PoemUtf8(m_edit), m_pickedWords->SpansBeforeMove(),
                 m_pickedWords->Spans(), word, StoredForm(m_dictionary, word)});
  TeachWord(m_dictionary, word);
  // A failed save is reported, but the word stays taught in memory.
  if (SaveDictionary(m_dictionary).problem) {
    ShowDictionaryProblem();
  }
}

void CRitmovidDlg::FollowMarkLessons() {
  // Runs at every change of the document, so it leaves before converting the whole poem to UTF-8
  // when no mark has been moved yet.
  if (m_lessons.IsEmpty()) {
    return;
  }
  const CMarkLesson* lesson = nullptr;
  // Follow gets nothing but the present text, so an undo or redo is told from ordinary typing by
  // what the poem now says. The lesson is used only when the step is not None.
  const CMarkLessons::EStep step = m_lessons.Follow(PoemUtf8(m_edit), lesson);
  if (step == CMarkLessons::EStep::None) {
    return;
  }
  if (step == CMarkLessons::EStep::Undone) {
    // Gives the word back the entry it had before the lesson. Any other step that gets this far
    // counts as a redo and teaches the word again.
    Unteach(m_dictionary, lesson->taught, lesson->previous);
  } else {
    TeachWord(m_dictionary, lesson->taught);
  }
  // Once the field has done its change: the words picked out then, and the dictionary saved.
  std::vector<CWordSpan> spans = step == CMarkLessons::EStep::Undone ? lesson->pickedBefore : lesson->pickedAfter;
  // This runs from contentsChanged, in the middle of the field's own undo, hence the delay until
  // control returns to the event loop. The spans are moved into the call so that it does not
  // depend on the lesson still being there. With the window as context, Qt drops the call if the
  // window is destroyed first.
  QTimer::singleShot(0, this, [this, spans = std::move(spans)] {
    m_pickedWords->Show(spans);
    if (SaveDictionary(m_dictionary).problem) {
      ShowDictionaryProblem();
    }
  });
}

void CRitmovidDlg::OnRemoveStresses() {
  const CEditorText lines(PoemUtf8(m_edit));
  ReplaceText(QString::fromStdString(lines.Restore(StripStresses(lines))));
}

void CRitmovidDlg::OnSettings() {
  CDlgSetting dlg(this);
  dlg.m_options = g_Settings;
  if (dlg.exec() != QDialog::Accepted) {
    return;
  }
  // Copies back only the listed options, not the whole object, so other members of g_Settings,
  // such as m_path used below, keep their values. A cancelled dialog has changed only its own
  // copy.
  for (const COptionField& field : CSettings::Fields()) {
    g_Settings.SetOn(field, dlg.m_options.IsOn(field));
  }
  // The new options are already in force; a failed save means only that the file does not have
  // them.
  if (!g_Settings.Save()) {
    ShowWriteError(PathFromUtf8(g_Settings.m_path));
  }
}

void CRitmovidDlg::ShowWriteError(const std::filesystem::path& path) {
  CMessageBoxSink::Show(this, Text(kErrorCaption), Text(WriteFailedMessage(path)));
}

// Goes through ReplaceText as well, so undo brings a cleared poem back.
void CRitmovidDlg::OnClear() { ReplaceText(QString()); }

void CRitmovidDlg::OnExit() {
  // Must be set before reject, which otherwise returns without closing.
  m_bCloseRequested = 1;
  reject();
}

void CRitmovidDlg::OnReadme() {
  CDlgReadme dlg(this);
  // The dialog takes its text in cp1251, while the constant is UTF-8.
  dlg.m_text = Cp1251FromUtf8(kReadmeText);
  dlg.exec();
}

void CRitmovidDlg::OnAbout() {
  CAboutDlg dlg(this);
  dlg.exec();
}

void CRitmovidDlg::accept() {}

void CRitmovidDlg::reject() {
  // QDialog calls reject for Esc too. The flag is still 0 then, so the key does nothing; OnExit
  // and closeEvent set it first.
  if (m_bCloseRequested == 0) {
    return;
  }
  // The dictionary was written after the last placement; only the poem is kept.
  m_keeper->SaveNow();
  m_dictionary.Clear();
  QDialog::reject();
}

void CRitmovidDlg::closeEvent(QCloseEvent* event) {
  m_bCloseRequested = 1;
  // For a visible dialog the base class calls reject, so the window's close button saves the poem
  // by the same path as the Exit command.
  QDialog::closeEvent(event);
}

bool CRitmovidDlg::eventFilter(QObject* watched, QEvent* event) {
  // Shift+Enter breaks the line like Enter, not with a soft break inside it.
  if (watched == m_edit && event->type() == QEvent::KeyPress) {
    // The cast relies on the event type tested just above. Each branch that returns true swallows
    // the key, so the field never sees it; the other keys go on to the base class.
    const auto* key = static_cast<QKeyEvent*>(event);
#ifndef Q_OS_MACOS
    // Alt with a letter is a menu key, never text (AltGr comes without Alt; on
    // macOS Option types letters).
    if ((key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier) && !key->text().isEmpty()) {
      return true;
    }
#endif
    // Tab types a tab; Ctrl+Tab and Ctrl+Shift+Tab leave the field.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier)) {
      // The argument is true for the next widget and false for the previous one. Ctrl+Tab gives
      // true; Ctrl+Shift+Tab gives false, whether it arrives as Key_Backtab or as Key_Tab with
      // Shift.
      focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ShiftModifier)) {
      // A new block matters beyond the look of the text: the rhyme margin labels one block at a
      // time, so two verses joined by a soft break would share one label.
      m_edit->textCursor().insertBlock();
      m_edit->ensureCursorVisible();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CRitmovidDlg::ReplaceText(const QString& text) {
  // Placing or removing marks should not make the view jump, so the scroll position is saved and
  // put back. setValue clamps to the new range: after OnClear a value of 40 ends at 0.
  const int scroll = m_edit->verticalScrollBar()->value();
  QTextCursor cursor(m_edit->document());
  // The edit block joins the removal and the insertion into one undo step, and contentsChanged
  // comes once, at its end, so listeners do not see the field empty in between. setPlainText would
  // not do here, since it clears the undo history.
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  // Replaces the selected document; each "\n" in the text starts a new block.
  cursor.insertText(text);
  cursor.endEditBlock();
  m_edit->verticalScrollBar()->setValue(scroll);
}
