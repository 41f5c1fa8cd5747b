#pragma once

#include <windows.h>

#include <string>

#include "common/MessageSink.h"

// The core's messages as message boxes with the error icon over the window.
class CWinMessageSink : public CMessageSink {
 public:
  explicit CWinMessageSink(HWND& owner) : m_owner(owner) {}
  void ShowMessage(const std::string& caption, const std::string& text) override;

 private:
  HWND& m_owner;
};
