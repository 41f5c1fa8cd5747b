/*
 * Builds one check box per row of the settings table and carries the values both ways. exec()
 * loads m_options into the boxes, and accept() writes the boxes back before closing, so cancelling
 * leaves m_options untouched. The pairs in m_boxes tie each box to its option, and a new table row
 * needs no code here beyond room for it.
 */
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
  // The template size is only a minimum: a label that needs more room in the current font widens
  // its box instead of being cut.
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

  // The rows beside the buttons are narrower than the ones below them.
  constexpr int kRowsBesideButtons = 5;
  int boxesRight = 0;
  QCheckBox* widest = nullptr;
  // Made top to bottom, so that Tab goes down the rows.
  for (const COptionField* field : CSettings::Rows()) {
    const bool beside = field->row < kRowsBesideButtons;
    QCheckBox* box =
        AddBox(this, du, field->key, QString::fromUtf8(field->label), 7 + 14 * field->row, beside ? 126 : 173);
    m_boxes.emplace_back(field, box);
    if (beside) {
      // The buttons stay clear of the check boxes when the fallback font runs wider.
      boxesRight = std::max(boxesRight, box->geometry().right());
    } else if (widest == nullptr || box->geometry().right() > widest->geometry().right()) {
      widest = box;
    }
  }
  // If unit 142 falls at pixel 213, the boxes end at 230 and the gap is 10 pixels, the buttons
  // move to 240 and shift is 27. Both buttons and the window width use the same shift.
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

  const int width = std::max(du.X(199) + shift, widest != nullptr ? widest->geometry().right() + du.X(7) : 0);
  // The height does not follow the table: row 6 spans units 91 to 101 and still fits, while a row
  // 7 would end at 115.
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
  for (const auto& [field, box] : m_boxes) {
    if (save) {
      m_options.SetOn(*field, box->isChecked());
    } else {
      box->setChecked(m_options.IsOn(*field));
    }
  }
}
