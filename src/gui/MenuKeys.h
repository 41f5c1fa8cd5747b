#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;

// Opens the first menu of a window's menu bar when Alt is pressed and released
// alone or F10 is pressed, as on desktops where the menu is reached that way.
class CMenuKeys : public QObject {
  Q_OBJECT

 public:
  explicit CMenuKeys(QMenuBar* menuBar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenMenu();

  QPointer<QMenuBar> m_menuBar;
  bool m_altAlone = false;
};
