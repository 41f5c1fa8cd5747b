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
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>
#include <optional>

#include "app/EditorText.h"
#include "app/GuessedWords.h"
#include "app/Placement.h"
#include "app/PoemFile.h"
#include "app/RhythmCheck.h"
#include "app/UserFiles.h"
#include "common/Accents.h"
#include "common/Cp1251.h"
#include "common/Letters.h"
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
#include "stress/LexiconYoReading.h"
#include "stress/StressDatabase.h"

namespace {

const std::string kReportName(kReportFileName);

std::filesystem::path PathOf(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// The keys of the commands, shown in the menu and named in the tooltips.
constexpr Qt::Key kKeyCheckRhythm = Qt::Key_F5;
constexpr Qt::Key kKeyPlaceStresses = Qt::Key_F6;
constexpr Qt::Key kKeyRemoveStresses = Qt::Key_F7;
constexpr Qt::Key kKeySettings = Qt::Key_F8;
const QKeySequence kKeyClear(Qt::CTRL | Qt::Key_N);

const QString kPoemFilter = QStringLiteral("Тексты (*.txt);;Все файлы (*)");
// "Сохранить как…" may also write the marks as dictionaries print them.
const QString kAcuteFilter = QStringLiteral("Текст с ударениями как в словарях (*.txt)");
const QString kSaveFilter = QStringLiteral("Тексты (*.txt);;%1;;Все файлы (*)").arg(kAcuteFilter);

// "Проверка ритма (F5)".
QString TipWithKey(const QString& tip, const QKeySequence& key) {
  return QStringLiteral("%1 (%2)").arg(tip, key.toString(QKeySequence::NativeText));
}

QFont PoemFont() {
  QFont font(QStringLiteral("Times New Roman"), 12);
  font.setStyleHint(QFont::Serif);
  return font;
}

}  // namespace

CRitmovidDlg::CRitmovidDlg(QWidget* parent, CDocumentOpener* opener)
    : QDialog(parent),
      m_messageSink(this),
      m_asker(this),
      m_desktopOpener(this,
                      [this](const std::string& path) {
                        if (path == kReportName) {
                          ShowReportNotOpened();
                        }
                      }),
      m_opener(opener != nullptr ? opener : &m_desktopOpener),
      m_poemFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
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

  m_keeper = std::make_unique<CPoemKeeper>(m_edit, CPoemKeeper::DefaultFile());
  m_keeper->Restore();

  OnInitDialog();
}

CRitmovidDlg::~CRitmovidDlg() = default;

void CRitmovidDlg::OnInitDialog() {
  m_bCloseRequested = 0;
  CStressQuestions questions{&m_asker};
  m_dictionary.Load(CurrentFolderFile(kDictionaryFileName), Questions(questions));
  g_Settings.Load();
  if (m_dictionary.GetFileProblem() != CStressDatabase::EFileProblem::None) {
    // Said once, when the window is up; the file is then left alone.
    QTimer::singleShot(0, this, [this] { ShowDictionaryProblem(); });
  }
}

void CRitmovidDlg::ShowDictionaryProblem() {
  const QString path = QDir::toNativeSeparators(QString::fromStdString(m_dictionary.m_path));
  QString text;
  switch (m_dictionary.GetFileProblem()) {
    case CStressDatabase::EFileProblem::NotRegular:
      text = QStringLiteral(
                 "\"%1\" — не обычный файл. Словарь ударений не прочитан, и в этот файл ничего не "
                 "будет записано.")
                 .arg(path);
      break;
    case CStressDatabase::EFileProblem::Unreadable:
      text = QStringLiteral(
                 "Не удалось прочитать словарь ударений \"%1\" (%2). В этот файл ничего не будет "
                 "записано.")
                 .arg(path, QString::fromStdString(m_dictionary.GetFileError().message()));
      break;
    case CStressDatabase::EFileProblem::Busy:
      text = QStringLiteral(
                 "Словарь ударений \"%1\" занят другой программой. Новые слова остаются в памяти и "
                 "будут записаны при следующей расстановке ударений.")
                 .arg(path);
      break;
    case CStressDatabase::EFileProblem::WriteFailed:
    case CStressDatabase::EFileProblem::None:
      ShowWriteError(QString::fromStdString(m_dictionary.m_path));
      return;
  }
  CMessageBoxSink::Show(this, QStringLiteral("Ошибка"), text);
}

void CRitmovidDlg::CreateMenu() {
  m_menuBar = new QMenuBar(this);
  m_menuBar->setObjectName(QStringLiteral("menuBar"));
  // The menu stays in the window on every desktop.
  m_menuBar->setNativeMenuBar(false);

  // Alt+F opens it; so do Alt alone and F10 (CMenuKeys).
  QMenu* file = m_menuBar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("fileMenu"));
  const auto add = [this, file](const char* name, const QString& text, void (CRitmovidDlg::*handler)(),
                                const QList<QKeySequence>& keys) {
    QAction* action = file->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    // The keys work wherever the focus is in the window.
    addAction(action);
    connect(action, &QAction::triggered, this, handler);
  };
  add("menuOpen", QStringLiteral("Открыть…"), &CRitmovidDlg::OnOpen, {QKeySequence(Qt::CTRL | Qt::Key_O)});
  add("menuSaveAs", QStringLiteral("Сохранить как…"), &CRitmovidDlg::OnSaveAs,
      {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  file->addSeparator();
  add("menuCheckRhythm", QStringLiteral("Проверка ритма"), &CRitmovidDlg::OnCheckRhythm, {kKeyCheckRhythm});
  file->addSeparator();
  add("menuPlaceStresses", QStringLiteral("Расставить ударения"), &CRitmovidDlg::OnPlaceStresses, {kKeyPlaceStresses});
  add("menuRemoveStresses", QStringLiteral("Убрать ударения"), &CRitmovidDlg::OnRemoveStresses, {kKeyRemoveStresses});
  file->addSeparator();
  add("menuClear", QStringLiteral("Очистить окно "), &CRitmovidDlg::OnClear, {kKeyClear});
  file->addSeparator();
  add("menuSettings", QStringLiteral("Настройки"), &CRitmovidDlg::OnSettings, {kKeySettings});
  file->addSeparator();
  add("menuExit", QStringLiteral("Выход"), &CRitmovidDlg::OnExit, {});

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

  const struct {
    const char* name;
    CPaintedIcon::EImage image;
    QString tip;
    QKeySequence key;
    void (CRitmovidDlg::*handler)();
  } buttons[] = {
      {"buttonCheckRhythm", CPaintedIcon::kCheckRhythm, QStringLiteral("Проверка ритма"), kKeyCheckRhythm,
       &CRitmovidDlg::OnCheckRhythm},
      {"buttonPlaceStresses", CPaintedIcon::kPlaceStresses, QStringLiteral("Расставить ударения"), kKeyPlaceStresses,
       &CRitmovidDlg::OnPlaceStresses},
      {"buttonSettings", CPaintedIcon::kSettings, QStringLiteral("Настройки"), kKeySettings, &CRitmovidDlg::OnSettings},
      {"buttonClear", CPaintedIcon::kClear, QStringLiteral("Очистить окно"), kKeyClear, &CRitmovidDlg::OnClear},
      {"buttonRemoveStresses", CPaintedIcon::kRemoveStresses, QStringLiteral("Убрать ударения"), kKeyRemoveStresses,
       &CRitmovidDlg::OnRemoveStresses},
  };
  for (const auto& b : buttons) {
    QAction* action = m_toolbar->addAction(CPaintedIcon::Make(b.image), b.tip);
    action->setToolTip(TipWithKey(b.tip, b.key));
    connect(action, &QAction::triggered, this, b.handler);
    QWidget* button = m_toolbar->widgetForAction(action);
    button->setObjectName(QLatin1String(b.name));
    // Ctrl+Tab leaves the edit field for the buttons; Space presses one.
    button->setFocusPolicy(Qt::TabFocus);
  }
}

CStressOptions CRitmovidDlg::PlacementOptions() { return CStressOptions{g_Settings.m_askStresses != 0, true}; }

CStressQuestions* CRitmovidDlg::Questions(CStressQuestions& questions) {
  return PlacementOptions().ask ? &questions : nullptr;
}

void CRitmovidDlg::OnCheckRhythm() {
  std::optional<CEditorText> lines(std::in_place, PoemUtf8(m_edit));
  // The window places with the lexicon: its rhymes read the ё the lexicon knows.
  const CLexiconYoReading yo(CLexicon::Get());
  CRhythmCheck check = CheckRhythm(*lines, g_Settings, true, &yo);
  if (check.result == CRhythmCheck::EResult::PlaceFirst) {
    QMessageBox question(QMessageBox::Question, QStringLiteral("Проверка ритма"),
                         QStringLiteral("В некоторых строках не стоит ни одного ударения. "
                                        "Расставить ударения перед проверкой?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("placeFirstQuestion"));
    question.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    question.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    question.setDefaultButton(QMessageBox::Yes);
    if (question.exec() == QMessageBox::Yes) {
      OnPlaceStresses();
      lines.emplace(PoemUtf8(m_edit));
    }
    check = CheckRhythm(*lines, g_Settings, false, &yo);
  }
  if (check.result == CRhythmCheck::EResult::Refused) {
    m_messageSink.ShowMessage(check.refusal.caption, check.refusal.hint.empty()
                                                         ? check.refusal.text
                                                         : check.refusal.text + "\n\n" + check.refusal.hint);
    // Then the place it meant.
    if (check.refusal.line >= 0) {
      SelectMalformedMark(m_edit, *lines, check.refusal.line);
    }
    return;
  }
  if (WriteTextFile(kReportName, check.report) == 0) {
    ShowWriteError(QString::fromStdString(kReportName));
    return;
  }
  if (!m_opener->OpenDocument(kReportName)) {
    ShowReportNotOpened();
  }
}

void CRitmovidDlg::ShowReportNotOpened() {
  const QString path = QDir::current().absoluteFilePath(QString::fromStdString(kReportName));
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Проверка ритма"),
                  QStringLiteral("Отчёт записан в файл\n%1\n\nОткрыть его не удалось: не нашлось программы для "
                                 "просмотра HTML, или она отказалась его открыть.")
                      .arg(QDir::toNativeSeparators(path)),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("reportNotOpened"));
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  QPushButton* folder = box.addButton(QStringLiteral("Открыть папку"), QMessageBox::ActionRole);
  folder->setObjectName(QStringLiteral("openFolder"));
  CMessageBoxSink::FitCaption(box);
  box.exec();
  if (box.clickedButton() == folder) {
    m_opener->OpenDocument(QFileInfo(path).absolutePath().toStdString());
  }
}

void CRitmovidDlg::OnOpen() {
  QFileDialog dlg(this, QStringLiteral("Открыть"), m_poemFolder, kPoemFilter);
  dlg.setObjectName(QStringLiteral("openDialog"));
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
    return;
  }
  const QString path = dlg.selectedFiles().first();
  m_poemFolder = QFileInfo(path).absolutePath();
  std::string text;
  if (!ReadPoemFile(PathOf(path), text)) {
    CMessageBoxSink::Show(this, QStringLiteral("Ошибка"),
                          QStringLiteral("Не удалось прочитать файл \"%1\".").arg(QDir::toNativeSeparators(path)));
    return;
  }
  // One step of undo takes the old poem back.
  ReplaceText(QString::fromStdString(text));
  m_edit->moveCursor(QTextCursor::Start);
}

void CRitmovidDlg::OnSaveAs() {
  QFileDialog dlg(this, QStringLiteral("Сохранить как"), m_poemFolder, kSaveFilter);
  dlg.setObjectName(QStringLiteral("saveDialog"));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setDefaultSuffix(QStringLiteral("txt"));
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
    return;
  }
  const QString path = dlg.selectedFiles().first();
  m_poemFolder = QFileInfo(path).absolutePath();
  const std::string text = PoemUtf8(m_edit);
  if (!WritePoemFile(PathOf(path), dlg.selectedNameFilter() == kAcuteFilter ? AcutesFromStars(text) : text)) {
    CMessageBoxSink::Show(this, QStringLiteral("Ошибка"),
                          QStringLiteral("Не удалось записать файл \"%1\".").arg(QDir::toNativeSeparators(path)));
  }
}

void CRitmovidDlg::OnPlaceStresses() {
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
  m_lessons.Add({m_pickedWords->TextBeforeMove(), PoemUtf8(m_edit), m_pickedWords->SpansBeforeMove(),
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
  const CMarkLessons::EStep step = m_lessons.Follow(PoemUtf8(m_edit), lesson);
  if (step == CMarkLessons::EStep::None) {
    return;
  }
  if (step == CMarkLessons::EStep::Undone) {
    Unteach(m_dictionary, lesson->taught, lesson->previous);
  } else {
    TeachWord(m_dictionary, lesson->taught);
  }
  // Once the field has done its change: the words picked out then, and the dictionary saved.
  std::vector<CWordSpan> spans = step == CMarkLessons::EStep::Undone ? lesson->pickedBefore : lesson->pickedAfter;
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
  for (const COptionField& field : CSettings::Fields()) {
    g_Settings.SetOn(field, dlg.m_options.IsOn(field));
  }
  if (!g_Settings.Save()) {
    ShowWriteError(QString::fromStdString(g_Settings.m_path));
  }
}

void CRitmovidDlg::ShowWriteError(const QString& path) {
  CMessageBoxSink::Show(this, QStringLiteral("Ошибка"),
                        QStringLiteral("Не удалось записать файл \"%1\".")
                            .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(path))));
}

void CRitmovidDlg::OnClear() { ReplaceText(QString()); }

void CRitmovidDlg::OnExit() {
  m_bCloseRequested = 1;
  reject();
}

void CRitmovidDlg::OnReadme() {
  CDlgReadme dlg(this);
  dlg.m_text = Cp1251FromUtf8("Описания пока нет :(");
  dlg.exec();
}

void CRitmovidDlg::OnAbout() {
  CAboutDlg dlg(this);
  dlg.exec();
}

void CRitmovidDlg::accept() {}

void CRitmovidDlg::reject() {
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
  QDialog::closeEvent(event);
}

bool CRitmovidDlg::eventFilter(QObject* watched, QEvent* event) {
  // Shift+Enter breaks the line like Enter, not with a soft break inside it.
  if (watched == m_edit && event->type() == QEvent::KeyPress) {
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
      focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ShiftModifier)) {
      m_edit->textCursor().insertBlock();
      m_edit->ensureCursorVisible();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CRitmovidDlg::ReplaceText(const QString& text) {
  const int scroll = m_edit->verticalScrollBar()->value();
  QTextCursor cursor(m_edit->document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  cursor.endEditBlock();
  m_edit->verticalScrollBar()->setValue(scroll);
}
