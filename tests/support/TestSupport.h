#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/MessageSink.h"

// cp1251 text from a UTF-8 literal, and back, so tables can be written in Russian.
std::string W(const std::string& utf8);
std::string U(const std::string& cp1251);

// Records every message instead of showing it.
class CRecordingSink : public CMessageSink {
 public:
  void ShowMessage(const std::string& caption, const std::string& text) override {
    m_messages.emplace_back(caption, text);
  }
  std::vector<std::pair<std::string, std::string>> m_messages;  // caption, text (cp1251)
};
