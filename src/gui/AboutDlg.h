#pragma once

#include <QDialog>

// "About Ritmovid": the icon, the version and OK.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};
