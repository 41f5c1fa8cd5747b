#pragma once

#include <QDialog>
#include <vector>

#include "common/Settings.h"

class QCheckBox;

// "Установки": a check box for each option of the table, in its row.
class CDlgSetting : public QDialog {
  Q_OBJECT

 public:
  explicit CDlgSetting(QWidget* parent = nullptr);

  int exec() override;
  void accept() override;

  CSettings m_options;  // shown when the dialog opens, the choice after OK

 private:
  // Moves the options into the check boxes, or with save the check boxes into the options.
  void DoDataExchange(bool save);

  std::vector<std::pair<const COptionField*, QCheckBox*>> m_boxes;
};
