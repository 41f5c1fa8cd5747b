#pragma once

#include <QDialog>
#include <string>

class QTextEdit;

// "О программе": the description in a read-only rich text field.
class CDlgReadme : public QDialog {
  Q_OBJECT

 public:
  explicit CDlgReadme(QWidget* parent = nullptr);

  int exec() override;

  std::string m_text;  // cp1251

 private:
  QTextEdit* m_field;
};
