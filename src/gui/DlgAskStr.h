#pragma once

#include <QDialog>
#include <array>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Поставьте ударение": the word letter by letter, a check box over every
// vowel. Clicking a box chooses that letter and ends the dialog with OK;
// closing it ends it with Cancel.
class CDlgAskStr : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kCells = 64;

  explicit CDlgAskStr(QWidget* parent = nullptr);

  // k from 1 to 64.
  void ChooseLetter(int k);

  int m_position = 0;  // the chosen letter, from 1; 0 while none is chosen
  int m_preset = 0;    // the letter offered as the answer, from 1; 0 for none
  std::string m_word;  // cp1251, without marks

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Fits the width to the word and fills the cells; runs when the dialog is first shown.
  void OnInitDialog();

  std::array<QLineEdit*, kCells> m_cells{};
  std::array<QCheckBox*, kCells> m_boxes{};
  QPushButton* m_ok;
  QPushButton* m_cancel;
  bool m_initialised = false;
};
