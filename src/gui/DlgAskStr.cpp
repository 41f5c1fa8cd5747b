#include "gui/DlgAskStr.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "gui/DialogUnits.h"

CDlgAskStr::CDlgAskStr(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CDlgAskStr"));
  setWindowTitle(QStringLiteral("Поставьте ударение"));
  setFont(CDialogUnits::SmallDialogFont());
  const CDialogUnits du(font());

  const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
  for (int i = 0; i < kCells; ++i) {
    auto* cell = new QLineEdit(this);
    cell->setObjectName(QStringLiteral("letterCell%1").arg(i));
    cell->setGeometry(du.Rect(7 + 12 * i, 18, 12, 13));
    cell->setAlignment(Qt::AlignCenter);
    cell->setTextMargins(0, 0, 0, 0);
    cell->setFocusPolicy(Qt::NoFocus);
    m_cells[static_cast<std::size_t>(i)] = cell;

    // The box stands centred over its cell.
    auto* box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("letterBox%1").arg(i));
    const QRect area = du.Rect(7 + 12 * i, 7, 12, 11);
    box->setGeometry(area.center().x() - indicator / 2, area.y(), indicator + 1, area.height());
    connect(box, &QCheckBox::clicked, this, [this, i] { ChooseLetter(i + 1); });
    m_boxes[static_cast<std::size_t>(i)] = box;
  }

  m_ok = new QPushButton(QStringLiteral("OK"), this);
  m_ok->setObjectName(QStringLiteral("okButton"));
  m_ok->setGeometry(du.Rect(7, 35, 50, 14));
  m_ok->setDefault(true);
  connect(m_ok, &QPushButton::clicked, this, [this] {
    m_position = m_preset;
    accept();
  });

  m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
  m_cancel->setObjectName(QStringLiteral("cancelButton"));
  m_cancel->setGeometry(du.Rect(153, 35, 50, 14));
  connect(m_cancel, &QPushButton::clicked, this, &CDlgAskStr::reject);

  setFixedSize(du.Size(785, 56));
}

void CDlgAskStr::ChooseLetter(int k) {
  m_position = k;
  accept();
}

void CDlgAskStr::showEvent(QShowEvent* event) {
  if (!m_initialised) {
    m_initialised = true;
    OnInitDialog();
  }
  QDialog::showEvent(event);
}

void CDlgAskStr::keyPressEvent(QKeyEvent* event) {
  // Enter confirms the offered letter, or no choice when none is offered.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    m_position = m_preset;
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CDlgAskStr::OnInitDialog() {
  const int n = static_cast<int>(std::min<std::size_t>(m_word.size(), kCells));
  // End 20 pixels right of the cell after the word or of the Cancel button,
  // whichever lies farther right; never wider than the template.
  if (n < kCells) {
    const int cellRight =
        m_cells[static_cast<std::size_t>(n)]->geometry().x() + m_cells[static_cast<std::size_t>(n)]->width();
    const int cancelRight = m_cancel->geometry().x() + m_cancel->width();
    const int right = std::max(cellRight, cancelRight) + 20;
    if (right < width()) {
      setFixedWidth(right);
    }
  }
  m_cancel->hide();
  // With an offered letter, OK accepts it.
  const bool offered = m_preset >= 1 && m_preset <= n && IsVowel(m_word[static_cast<std::size_t>(m_preset) - 1]) != 0;
  m_ok->setVisible(offered);
  for (int i = 0; i < kCells; ++i) {
    QLineEdit* cell = m_cells[static_cast<std::size_t>(i)];
    QCheckBox* box = m_boxes[static_cast<std::size_t>(i)];
    cell->setReadOnly(true);
    box->setChecked(false);
    if (i < n) {
      const char letter = m_word[static_cast<std::size_t>(i)];
      cell->setText(QString::fromStdString(Utf8FromCp1251(std::string(1, letter))));
      cell->setCursorPosition(0);
      cell->show();
      box->setVisible(IsVowel(letter) != 0);
      if (offered && i + 1 == m_preset) {
        box->setChecked(true);
        box->setFocus();
      }
    } else {
      cell->hide();
      box->hide();
    }
  }
}
