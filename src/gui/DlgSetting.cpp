#include "gui/DlgSetting.h"

#include <QCheckBox>
#include <QPushButton>
#include <algorithm>

#include "gui/DialogUnits.h"

namespace {

QCheckBox* AddBox(QWidget* parent, const CDialogUnits& du, const char* name, const QString& text, int y, int width) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QLatin1String(name));
  QRect rect = du.Rect(7, y, width, 10);
  rect.setWidth(std::max(rect.width(), box->sizeHint().width()));
  rect.setHeight(std::max(rect.height(), box->sizeHint().height()));
  box->setGeometry(rect);
  return box;
}

}  // namespace

CDlgSetting::CDlgSetting(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CDlgSetting"));
  setWindowTitle(QStringLiteral("Установки"));
  setFont(CDialogUnits::SmallDialogFont());
  const CDialogUnits du(font());

  m_boxSyllmake = AddBox(this, du, "m_syllmake", QStringLiteral("Разбивать слова на слоги"), 7, 126);
  m_boxStress = AddBox(this, du, "m_stress", QStringLiteral("Считать число ударных слогов"), 21, 126);
  m_boxScheme = AddBox(this, du, "m_scheme", QStringLiteral("Рисовать схему ударений"), 35, 126);
  m_boxChecksize = AddBox(this, du, "m_checksize", QStringLiteral("Пытаться определить размер"), 49, 126);
  m_boxError = AddBox(this, du, "m_error", QStringLiteral("Пытаться найти место ошибки"), 63, 126);
  m_boxStrdlg = AddBox(this, du, "m_strdlg", QStringLiteral("Использовать диалог расстановки ударений"), 77, 173);
  m_boxRhyme = AddBox(this, du, "m_rhyme", QStringLiteral("Рифмы и окончания строк"), 91, 126);

  // The buttons stay clear of the check boxes when the fallback font runs wider.
  int boxesRight = 0;
  for (const QCheckBox* box : {m_boxSyllmake, m_boxStress, m_boxScheme, m_boxChecksize, m_boxError}) {
    boxesRight = std::max(boxesRight, box->geometry().right());
  }
  const int buttonX = std::max(du.X(142), boxesRight + du.X(7));
  const int shift = buttonX - du.X(142);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  ok->setGeometry(du.Rect(142, 7, 50, 14).translated(shift, 0));
  connect(ok, &QPushButton::clicked, this, &CDlgSetting::accept);

  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  cancel->setGeometry(du.Rect(142, 24, 50, 14).translated(shift, 0));
  connect(cancel, &QPushButton::clicked, this, &CDlgSetting::reject);

  const int width = std::max({du.X(199) + shift, m_boxStrdlg->geometry().right() + du.X(7)});
  setFixedSize(width, du.Y(112));
}

int CDlgSetting::exec() {
  DoDataExchange(false);
  return QDialog::exec();
}

void CDlgSetting::accept() {
  DoDataExchange(true);
  QDialog::accept();
}

void CDlgSetting::DoDataExchange(bool save) {
  const std::pair<QCheckBox*, int*> pairs[] = {
      {m_boxSyllmake, &m_syllmake}, {m_boxStress, &m_stress}, {m_boxScheme, &m_scheme}, {m_boxChecksize, &m_checksize},
      {m_boxError, &m_error},       {m_boxStrdlg, &m_strdlg}, {m_boxRhyme, &m_rhyme},
  };
  for (const auto& [box, value] : pairs) {
    if (save) {
      *value = box->isChecked() ? 1 : 0;
    } else {
      box->setChecked(*value != 0);
    }
  }
}
