#pragma once

#include <QDialog>
#include <string>

class QLabel;

// "Как правильно ставить ударение?": the stored and the new form of a word;
// keep either, or declare both possible. Closing answers "both possible"
// through the caller's preset.
class CDlgAskTrueStress : public QDialog {
  Q_OBJECT

 public:
  explicit CDlgAskTrueStress(QWidget* parent = nullptr);

  int exec() override;

  void OnOnlyStored();
  void OnOnlyNew();
  void OnBothPossible();
  // Keeps the stored form and ends the questions of this run.
  void OnStopAsking();

  int m_result = 0;      // 1 the stored form, 2 the new form, 3 both, kTrueStressStop
  std::string m_stored;  // cp1251, with marks
  std::string m_new;

 private:
  void Answer(int result);

  QLabel* m_storedLabel;
  QLabel* m_newLabel;
};
