#pragma once

#include <string>

// Where a front end shows a message to the user: a message box with the error
// icon and an OK button in the window, a line on standard error in the tool,
// a recorder in the tests. Texts are cp1251.
class CMessageSink {
 public:
  virtual ~CMessageSink() = default;
  virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
};
