#pragma once

#include <QPointer>
#include <QWidget>

#include "common/MessageSink.h"

class QMessageBox;

// Shows the core's messages in a message box with the error icon and an OK
// button, centred over the main window.
class CMessageBoxSink : public CMessageSink {
 public:
  explicit CMessageBoxSink(QWidget* parent = nullptr) : m_parent(parent) {}
  void ShowMessage(const std::string& caption, const std::string& text) override;

  // The same box for the window's own messages.
  static void Show(QWidget* parent, const QString& caption, const QString& text);
  // Widens a box so that its title bar shows the whole caption.
  static void FitCaption(QMessageBox& box);

  static constexpr int kTitleBarButtons = 140;  // pixels of title bar buttons and margins

 private:
  QPointer<QWidget> m_parent;
};
