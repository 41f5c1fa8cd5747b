/*
 * Shows a cp1251 text in a scrollable read-only field with an OK button under it.
 */
#include "gui/DlgReadme.h"

#include <QPushButton>
#include <QTextEdit>

#include "common/Cp1251.h"
#include "gui/DialogUnits.h"

CDlgReadme::CDlgReadme(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CDlgReadme"));
  setWindowTitle(QStringLiteral("О программе"));
  setFont(CDialogUnits::SmallDialogFont());
  const CDialogUnits du(font());

  m_field = new QTextEdit(this);
  m_field->setObjectName(QStringLiteral("readmeText"));
  m_field->setReadOnly(true);
  m_field->setGeometry(du.Rect(7, 7, 247, 269));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  ok->setGeometry(du.Rect(204, 277, 50, 14));
  connect(ok, &QPushButton::clicked, this, &CDlgReadme::accept);

  setFixedSize(du.Size(261, 298));
}

// m_text is read on each call, so it must be set before exec(). Plain text keeps any markup
// characters in it visible as typed.
int CDlgReadme::exec() {
  m_field->setPlainText(QString::fromStdString(Utf8FromCp1251(m_text)));
  return QDialog::exec();
}
