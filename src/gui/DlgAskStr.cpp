/*
 * Lays out a row of 64 letter cells with a check box over each, then on the first show trims the
 * window to the word and hides what it does not need. The caller's word, preset and line are read
 * at that moment, so they must be set before the dialog is shown. Boxes, letters and Enter each
 * store a position and then accept, while Cancel and closing leave the position as it was. The
 * context line is fitted last, because its room depends on the trimmed width.
 */
#include "gui/DlgAskStr.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/Messages.h"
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
    // Cells touch: each is 12 units wide and starts where the one before ends. The last, i = 63,
    // spans 763 to 775, inside the 785 units of the full window.
    cell->setGeometry(du.Rect(7 + 12 * i, 18, 12, 13));
    cell->setAlignment(Qt::AlignCenter);
    cell->setTextMargins(0, 0, 0, 0);
    cell->setFocusPolicy(Qt::NoFocus);
    // The dialog sees mouse presses on a cell before the line edit does.
    cell->installEventFilter(this);
    m_cells[static_cast<std::size_t>(i)] = cell;

    // The box stands centred over its cell.
    auto* box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("letterBox%1").arg(i));
    const QRect area = du.Rect(7 + 12 * i, 7, 12, 11);
    // Only as wide as the indicator, so that the tick itself is centred: an indicator of 13 pixels
    // starts 6 left of the cell's middle.
    box->setGeometry(area.center().x() - indicator / 2, area.y(), indicator + 1, area.height());
    // The signal is clicked, not toggled: OnInitDialog ticks the offered box with setChecked,
    // which must not end the dialog. Unticking that box by hand chooses its letter too.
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

  // The line and the keys take the place of the hidden buttons.
  m_lineLabel = new QLabel(this);
  m_lineLabel->setObjectName(QStringLiteral("lineLabel"));
  m_lineLabel->setTextFormat(Qt::RichText);
  m_lineLabel->setGeometry(du.Rect(7, 33, 771, 10));
  m_keysLabel = new QLabel(QString::fromUtf8(kAskKeys.data(), static_cast<qsizetype>(kAskKeys.size())), this);
  m_keysLabel->setObjectName(QStringLiteral("keysLabel"));
  m_keysLabel->setGeometry(du.Rect(7, 44, 771, 10));
  m_keysLabel->setEnabled(false);

  setFixedSize(du.Size(785, 56));
}

bool CDlgAskStr::eventFilter(QObject* watched, QEvent* event) {
  // A click on a letter that has a box chooses it as the box does.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (int i = 0; i < kCells; ++i) {
      // Box visibility is the test for a vowel, as OnInitDialog shows boxes over vowels only.
      if (watched == m_cells[static_cast<std::size_t>(i)] && m_boxes[static_cast<std::size_t>(i)]->isVisible()) {
        ChooseLetter(i + 1);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CDlgAskStr::ChooseLetter(int k) {
  m_position = k;
  accept();
}

void CDlgAskStr::showEvent(QShowEvent* event) {
  // The cells are filled once; a later show keeps them.
  if (!m_initialised) {
    m_initialised = true;
    OnInitDialog();
  }
  QDialog::showEvent(event);
}

// OnInitDialog hides the OK button, so Enter gives its answer here; other keys, Escape among them,
// go to QDialog.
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
  // One cp1251 byte is one letter; letters past the 64th are not shown.
  const int n = static_cast<int>(std::min<std::size_t>(m_word.size(), kCells));
  // End 20 pixels right of the cell after the word or of the Cancel button,
  // whichever lies farther right; never wider than the template.
  if (n < kCells) {
    // Cell n exists only because n < kCells. In template units its right edge is 19 + 12n against
    // 203 for Cancel, so the word sets the width from 16 letters on.
    const int cellRight =
        m_cells[static_cast<std::size_t>(n)]->geometry().x() + m_cells[static_cast<std::size_t>(n)]->width();
    const int cancelRight = m_cancel->geometry().x() + m_cancel->width();
    const int right = std::max(cellRight, cancelRight) + 20;
    if (right < width()) {
      setFixedWidth(right);
    }
  }
  m_cancel->hide();
  m_ok->hide();
  // An offered letter stands ticked, and Enter accepts it.
  const bool offered = m_preset >= 1 && m_preset <= n && IsVowel(m_word[static_cast<std::size_t>(m_preset) - 1]) != 0;
  if (offered) {
    m_keysLabel->setText(QString::fromUtf8(kAskKeysOffered.data(), static_cast<qsizetype>(kAskKeysOffered.size())));
  }
  ShowLine();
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
      cell->setCursor(IsVowel(letter) != 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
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

void CDlgAskStr::ShowLine() {
  const int width = this->width() - 2 * m_lineLabel->x();
  m_lineLabel->setFixedWidth(width);
  m_keysLabel->setFixedWidth(width);
  // A start beyond the line would make substr throw; a start equal to its size just gives an empty
  // word.
  if (m_line.empty() || m_wordBegin > m_line.size()) {
    m_lineLabel->clear();
    return;
  }
  const auto part = [this](std::size_t begin, std::size_t length) {
    return QString::fromStdString(Utf8FromCp1251(m_line.substr(begin, length)));
  };
  const std::size_t end = std::min(m_line.size(), m_wordBegin + m_wordLength);
  QString before = part(0, m_wordBegin);
  const QString word = part(m_wordBegin, end - m_wordBegin);
  QString after = part(end, std::string::npos);

  const QFontMetrics plain(m_lineLabel->font());
  QFont boldFont = m_lineLabel->font();
  boldFont.setBold(true);
  // What the bold word leaves for both sides, less 4 spare pixels; negative when the word alone is
  // too wide, hence the clamps to 0 below.
  const int room = width - QFontMetrics(boldFont).horizontalAdvance(word) - 4;
  const int beforeWidth = plain.horizontalAdvance(before);
  const int afterWidth = plain.horizontalAdvance(after);
  // With room 300, widths 50 and 400 get 50 and 250, while 400 and 400 get 150 each.
  if (beforeWidth + afterWidth > room) {
    // Keep the word in sight: cut both sides, giving a short side's rest to the other.
    int left = room / 2;
    int right = room - left;
    if (beforeWidth < left) {
      right = room - beforeWidth;
      left = beforeWidth;
    } else if (afterWidth < right) {
      left = room - afterWidth;
      right = afterWidth;
    }
    before = plain.elidedText(before, Qt::ElideLeft, std::max(left, 0));
    after = plain.elidedText(after, Qt::ElideRight, std::max(right, 0));
  }
  // The label takes rich text, so a "<" or "&" in the poem must be escaped, and only after
  // measuring and cutting.
  m_lineLabel->setText(before.toHtmlEscaped() + QStringLiteral("<b>") + word.toHtmlEscaped() + QStringLiteral("</b>") +
                       after.toHtmlEscaped());
}
