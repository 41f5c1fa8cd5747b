#pragma once

#include <QDialog>
#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Поставьте ударение": the word letter by letter, a check box over every
// vowel. Clicking a box or its letter chooses that letter and ends the dialog
// with OK; closing it ends it with Cancel. Below the letters: the line the word
// stands in, the word in bold, and the keys.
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
  // The word's line (cp1251) and where the word stands in it; an empty line shows none.
  std::string m_line;
  std::size_t m_wordBegin = 0;
  std::size_t m_wordLength = 0;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Fits the width to the word and fills the cells; runs when the dialog is first shown.
  void OnInitDialog();
  // The line in the label, cut around the word when it is too long for it.
  void ShowLine();

  std::array<QLineEdit*, kCells> m_cells{};
  std::array<QCheckBox*, kCells> m_boxes{};
  QPushButton* m_ok;
  QPushButton* m_cancel;
  QLabel* m_lineLabel;
  QLabel* m_keysLabel;
  bool m_initialised = false;
};
