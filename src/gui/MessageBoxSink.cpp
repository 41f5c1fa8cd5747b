#include "gui/MessageBoxSink.h"

#include <QMessageBox>

#include "common/Cp1251.h"

void CMessageBoxSink::ShowMessage(const std::string& caption, const std::string& text) {
  Show(m_parent, QString::fromStdString(Utf8FromCp1251(caption)), QString::fromStdString(Utf8FromCp1251(text)));
}

void CMessageBoxSink::Show(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("messageBox"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
