/*
 * Shows two forms of a word one above the other and records which of them the user keeps. The
 * caller sets m_stored and m_new, and exec() puts them into the labels. Each button stores its
 * code in m_result through Answer and accepts; closing the window leaves m_result as the caller
 * preset it.
 */
#include "gui/DlgAskTrueStress.h"

#include <QLabel>
#include <QPushButton>

#include "common/Cp1251.h"
#include "common/StressAsker.h"
#include "gui/DialogUnits.h"

namespace {

QLabel* AddForm(QWidget* parent, const CDialogUnits& du, const char* name, int y) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(du.Rect(7, y, 166, 14));
  return label;
}

}  // namespace

CDlgAskTrueStress::CDlgAskTrueStress(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CDlgAskTrueStress"));
  setWindowTitle(QStringLiteral("Как правильно ставить ударение?"));
  setFont(CDialogUnits::SmallDialogFont());
  const CDialogUnits du(font());

  m_storedLabel = AddForm(this, du, "storedForm", 7);
  m_newLabel = AddForm(this, du, "newForm", 25);

  // Two buttons carry the same text and are told apart by their row: the one at 7 stands beside
  // the stored form, the one at 25 beside the new form.
  const struct {
    const char* name;
    QString text;
    QRect rect;
    void (CDlgAskTrueStress::*handler)();
  } buttons[] = {
      {"onlyStored", QStringLiteral("Только так!"), du.Rect(181, 7, 50, 14), &CDlgAskTrueStress::OnOnlyStored},
      {"onlyNew", QStringLiteral("Только так!"), du.Rect(181, 25, 50, 14), &CDlgAskTrueStress::OnOnlyNew},
      {"bothPossible", QStringLiteral("Возможны оба варианта"), du.Rect(7, 43, 166, 14),
       &CDlgAskTrueStress::OnBothPossible},
      {"stopAsking", QStringLiteral("Хватит"), du.Rect(181, 43, 50, 14), &CDlgAskTrueStress::OnStopAsking},
  };
  for (const auto& b : buttons) {
    auto* button = new QPushButton(b.text, this);
    button->setObjectName(QLatin1String(b.name));
    button->setGeometry(b.rect);
    connect(button, &QPushButton::clicked, this, b.handler);
    if (b.handler == &CDlgAskTrueStress::OnStopAsking) {
      button->setToolTip(QStringLiteral("Больше не спрашивать при этой расстановке"));
    }
  }

  setFixedSize(du.Size(238, 63));
}

// The labels are filled on each call, so one dialog can ask about several words in turn.
int CDlgAskTrueStress::exec() {
  m_storedLabel->setText(QString::fromStdString(Utf8FromCp1251(m_stored)));
  m_newLabel->setText(QString::fromStdString(Utf8FromCp1251(m_new)));
  return QDialog::exec();
}

void CDlgAskTrueStress::OnOnlyStored() { Answer(1); }

void CDlgAskTrueStress::OnOnlyNew() { Answer(2); }

void CDlgAskTrueStress::OnBothPossible() { Answer(3); }

void CDlgAskTrueStress::OnStopAsking() { Answer(kTrueStressStop); }

// Every button accepts, the stopping one included, so the caller has to read m_result and not the
// return value of exec() to tell the answers apart.
void CDlgAskTrueStress::Answer(int result) {
  m_result = result;
  accept();
}
