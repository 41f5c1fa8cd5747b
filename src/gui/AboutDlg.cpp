/*
 * Builds the About box in its constructor, with the children owned by the dialog and placed in
 * dialog units, so the layout follows the font's size.
 */
#include "gui/AboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/Version.h"
#include "gui/DialogUnits.h"
#include "gui/PaintedIcon.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CAboutDlg"));
  setWindowTitle(QStringLiteral("About Ritmovid"));
  setFont(CDialogUnits::SmallDialogFont());
  // The units are measured from the dialog's font, so the font must be set before this line.
  const CDialogUnits du(font());

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("aboutIcon"));
  const QRect iconRect = du.Rect(11, 17, 20, 20);
  // Horizontal and vertical units scale separately, so 20 by 20 units need not be square in
  // pixels; the shorter side keeps the icon square and inside its area.
  const int side = std::min(iconRect.width(), iconRect.height());
  icon->setGeometry(iconRect.x(), iconRect.y(), side, side);
  icon->setPixmap(CPaintedIcon::Make(CPaintedIcon::kApplication).pixmap(QSize(side, side), devicePixelRatioF()));

  auto* version = new QLabel(QStringLiteral("Ritmovid Version ") + QLatin1String(kRitmovidVersion), this);
  version->setObjectName(QStringLiteral("aboutVersion"));
  version->setTextFormat(Qt::PlainText);
  version->setGeometry(du.Rect(40, 10, 119, 8));

  auto* purpose = new QLabel(QStringLiteral("Проверка ритма русского стиха"), this);
  purpose->setObjectName(QStringLiteral("aboutPurpose"));
  purpose->setTextFormat(Qt::PlainText);
  purpose->setGeometry(du.Rect(40, 25, 119, 8));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  ok->setGeometry(du.Rect(178, 7, 50, 14));
  connect(ok, &QPushButton::clicked, this, &CAboutDlg::accept);

  // The size uses the same units as the children, so both scale together.
  setFixedSize(du.Size(235, 55));
}
