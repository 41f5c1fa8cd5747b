/*
 * Converts the core's cp1251 messages and shows them in a modal error box, widened first so that a
 * short text does not cut off a long caption.
 */
#include "gui/MessageBoxSink.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "common/Cp1251.h"

void CMessageBoxSink::ShowMessage(const std::string& caption, const std::string& text) {
  Show(m_parent, QString::fromStdString(Utf8FromCp1251(caption)), QString::fromStdString(Utf8FromCp1251(text)));
}

void CMessageBoxSink::Show(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("messageBox"));
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  FitCaption(box);
  box.exec();
}

void CMessageBoxSink::FitCaption(QMessageBox& box) {
  // Title bars use a larger, bold font and keep room for their buttons.
  QFont font = box.font();
  font.setBold(true);
  // A 10-point font is measured as 12-point bold.
  font.setPointSizeF(font.pointSizeF() * 1.2);
  const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    // QMessageBox sizes itself from its layout, so the width is forced by an invisible row of zero
    // height spanning all columns. The grid takes ownership of the spacer.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
}
