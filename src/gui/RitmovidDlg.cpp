#include "gui/RitmovidDlg.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Cp1251.h"
#include "common/Settings.h"
#include "common/TextFile.h"
#include "gui/AboutDlg.h"
#include "gui/DialogUnits.h"
#include "gui/DlgReadme.h"
#include "gui/DlgSetting.h"
#include "gui/EditLines.h"
#include "gui/PaintedIcon.h"
#include "meter/PoemSize.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"
#include "verse/Poem.h"

namespace {

constexpr char kReportName[] = "Result.htm";

QFont PoemFont() {
  QFont font(QStringLiteral("Times New Roman"), 12);
  font.setStyleHint(QFont::Serif);
  return font;
}

}  // namespace

CRitmovidDlg::CRitmovidDlg(QWidget* parent, CDocumentOpener* opener)
    : QDialog(parent),
      m_messageSink(this),
      m_messageScope(m_messageSink),
      m_asker(this),
      m_askerScope(m_asker),
      m_opener(opener != nullptr ? opener : &m_desktopOpener) {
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

  CreateMenu();
  CreateToolbar();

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

  OnInitDialog();
}

CRitmovidDlg::~CRitmovidDlg() = default;

void CRitmovidDlg::OnInitDialog() {
  m_bCloseRequested = 0;
  InitPoemSizes();
  g_StressDatabase.Load(PlacementOptions());
  g_Settings.Load();
}

void CRitmovidDlg::CreateMenu() {
  m_menuBar = new QMenuBar(this);
  m_menuBar->setObjectName(QStringLiteral("menuBar"));
  // The menu stays in the window on every desktop.
  m_menuBar->setNativeMenuBar(false);

  QMenu* file = m_menuBar->addMenu(QStringLiteral("File"));
  file->setObjectName(QStringLiteral("fileMenu"));
  const auto add = [this, file](const char* name, const QString& text, void (CRitmovidDlg::*handler)()) {
    QAction* action = file->addAction(text);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, handler);
  };
  add("menuCheckRhythm", QStringLiteral("Проверка ритма"), &CRitmovidDlg::OnCheckRhythm);
  file->addSeparator();
  add("menuPlaceStresses", QStringLiteral("Расставить ударения"), &CRitmovidDlg::OnPlaceStresses);
  add("menuRemoveStresses", QStringLiteral("Убрать ударения"), &CRitmovidDlg::OnRemoveStresses);
  file->addSeparator();
  add("menuClear", QStringLiteral("Очистить окно "), &CRitmovidDlg::OnClear);
  file->addSeparator();
  add("menuSettings", QStringLiteral("Настройки"), &CRitmovidDlg::OnSettings);
  file->addSeparator();
  add("menuExit", QStringLiteral("Выход"), &CRitmovidDlg::OnExit);

  // No portable system menu here: the About item gets a menu of its own.
  QMenu* help = m_menuBar->addMenu(QStringLiteral("Help"));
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
    void (CRitmovidDlg::*handler)();
  } buttons[] = {
      {"buttonCheckRhythm", CPaintedIcon::kCheckRhythm, QStringLiteral("Проверка ритма"), &CRitmovidDlg::OnCheckRhythm},
      {"buttonPlaceStresses", CPaintedIcon::kPlaceStresses, QStringLiteral("Расставить ударения"),
       &CRitmovidDlg::OnPlaceStresses},
      {"buttonSettings", CPaintedIcon::kSettings, QStringLiteral("Настройки"), &CRitmovidDlg::OnSettings},
      {"buttonClear", CPaintedIcon::kClear, QStringLiteral("Очистить окно"), &CRitmovidDlg::OnClear},
      {"buttonRemoveStresses", CPaintedIcon::kRemoveStresses, QStringLiteral("Убрать ударения"),
       &CRitmovidDlg::OnRemoveStresses},
  };
  for (const auto& b : buttons) {
    QAction* action = m_toolbar->addAction(CPaintedIcon::Make(b.image), b.tip);
    action->setToolTip(b.tip);
    connect(action, &QAction::triggered, this, b.handler);
    m_toolbar->widgetForAction(action)->setObjectName(QLatin1String(b.name));
  }
}

CStressOptions CRitmovidDlg::PlacementOptions() { return CStressOptions{g_Settings.m_strdlg != 0, true}; }

void CRitmovidDlg::OnCheckRhythm() {
  if (CountUnmarkedLines(CEditLines(m_edit->document()->toRawText())) > 0) {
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
    }
  }
  CPoem poem;
  const CEditLines lines(m_edit->document()->toRawText());
  if (poem.ReadText(lines) == 0) {
    return;  // the intake has said why
  }
  const std::string report = poem.Analyse(g_Settings);
  poem.Clear();
  if (WriteTextFile(kReportName, report) == 0) {
    ShowWriteError(QLatin1String(kReportName));
    return;
  }
  m_opener->OpenDocument(kReportName);
}

void CRitmovidDlg::OnPlaceStresses() {
  const CEditLines lines(m_edit->document()->toRawText());
  m_text = lines.GetText();
  bool saved = true;
  ReplaceText(lines.Restore(PlaceStressesInText(lines, PlacementOptions(), &saved)));
  if (!saved) {
    // The words learned in this run stay in memory until the next save that works.
    ShowWriteError(QString::fromStdString(g_StressDatabase.m_path));
  }
}

void CRitmovidDlg::OnRemoveStresses() {
  const CEditLines lines(m_edit->document()->toRawText());
  std::vector<std::string> result;
  result.reserve(static_cast<std::size_t>(lines.GetLineCount()));
  for (const CLosslessText& line : lines.GetLines()) {
    result.push_back(RemoveStressMarks(line.text));
  }
  ReplaceText(lines.Restore(result));
}

void CRitmovidDlg::OnSettings() {
  CDlgSetting dlg(this);
  dlg.m_checksize = g_Settings.m_checksize;
  dlg.m_error = g_Settings.m_error;
  dlg.m_scheme = g_Settings.m_scheme;
  dlg.m_syllmake = g_Settings.m_syllmake;
  dlg.m_stress = g_Settings.m_stress;
  dlg.m_strdlg = g_Settings.m_strdlg;
  if (dlg.exec() != QDialog::Accepted) {
    return;
  }
  g_Settings.m_checksize = dlg.m_checksize;
  g_Settings.m_error = dlg.m_error;
  g_Settings.m_scheme = dlg.m_scheme;
  g_Settings.m_syllmake = dlg.m_syllmake;
  g_Settings.m_stress = dlg.m_stress;
  g_Settings.m_strdlg = dlg.m_strdlg;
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
  // Nothing is saved: the dictionary was written after the last placement.
  g_StressDatabase.Clear();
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
