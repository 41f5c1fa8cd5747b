#pragma once

#include <string>

// Where the core shows a message to the user: a message box with the error
// icon and an OK button in the window, a line on standard error in the tool,
// a recorder in the tests. Texts are cp1251.
class CMessageSink {
 public:
  virtual ~CMessageSink() = default;
  virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
};

// Shows a message through the installed sink (standard error when none is installed).
void ShowMessage(const std::string& caption, const std::string& text);

// Installs a sink for the lifetime of the object and restores the previous one.
class CScopedMessageSink {
 public:
  explicit CScopedMessageSink(CMessageSink& sink);
  ~CScopedMessageSink();
  CScopedMessageSink(const CScopedMessageSink&) = delete;
  CScopedMessageSink& operator=(const CScopedMessageSink&) = delete;

 private:
  CMessageSink* m_previous;
};
