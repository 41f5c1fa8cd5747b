#pragma once

#include <QDialog>

class QCheckBox;

// "Установки": the options as check boxes, the seventh under the six.
class CDlgSetting : public QDialog {
  Q_OBJECT

 public:
  explicit CDlgSetting(QWidget* parent = nullptr);

  int exec() override;
  void accept() override;

  int m_syllmake = 0;
  int m_stress = 0;
  int m_scheme = 0;
  int m_checksize = 0;
  int m_error = 0;
  int m_strdlg = 0;
  int m_rhyme = 0;

 private:
  // Moves the members into the check boxes, or with save the check boxes into the members.
  void DoDataExchange(bool save);

  QCheckBox* m_boxSyllmake;
  QCheckBox* m_boxStress;
  QCheckBox* m_boxScheme;
  QCheckBox* m_boxChecksize;
  QCheckBox* m_boxError;
  QCheckBox* m_boxStrdlg;
  QCheckBox* m_boxRhyme;
};
