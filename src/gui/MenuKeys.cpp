/*
 * Watches the whole application's key events and opens the menu for those that belong to the bar's
 * own window while no popup is open. m_altAlone carries the state from the Alt press to its
 * release.
 */
#include "gui/MenuKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

CMenuKeys::CMenuKeys(QMenuBar* menuBar) : QObject(menuBar), m_menuBar(menuBar) { qApp->installEventFilter(this); }

bool CMenuKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
    // Alt+Tab to another window: its release is not a menu key.
    if (type == QEvent::WindowDeactivate && m_menuBar != nullptr && watched == m_menuBar->window()) {
      m_altAlone = false;
    }
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (m_menuBar == nullptr || widget == nullptr || widget->window() != m_menuBar->window() ||
      QApplication::activePopupWidget() != nullptr) {
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyPress) {
    // Each key press sets this anew, so with Alt held a press of F clears it and the release opens
    // nothing. The Alt bit is masked out because the Alt press may already report it; Ctrl+Alt
    // does not count.
    m_altAlone =
        key->key() == Qt::Key_Alt && (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier && !key->isAutoRepeat();
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
      OpenMenu();
      return true;
    }
    return false;
  }
  if (key->key() == Qt::Key_Alt && m_altAlone) {
    m_altAlone = false;
    OpenMenu();
    return true;
  }
  return false;
}

void CMenuKeys::OpenMenu() {
  const QList<QAction*> menus = m_menuBar->actions();
  if (menus.isEmpty()) {
    return;
  }
  // A menu closed without the bar's knowledge would leave it thinking the menu is open.
  m_menuBar->setActiveAction(nullptr);
  m_menuBar->setActiveAction(menus.first());
}
