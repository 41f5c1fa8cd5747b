/*
 * Sends each message to the sink current on the calling thread, which is standard error until a
 * CScopedMessageSink puts in another.
 */
#include "common/MessageSink.h"

#include <cstdio>

#include "common/Cp1251.h"

namespace {

class CStderrSink : public CMessageSink {
 public:
  void ShowMessage(const std::string& caption, const std::string& text) override {
    const std::string line = Utf8FromCp1251(caption) + ": " + Utf8FromCp1251(text) + "\n";
    std::fputs(line.c_str(), stderr);
  }
};

CStderrSink g_stderrSink;
// Each thread shows its messages through the sink it installed.
thread_local CMessageSink* g_messageSink = &g_stderrSink;

}  // namespace

void ShowMessage(const std::string& caption, const std::string& text) { g_messageSink->ShowMessage(caption, text); }

CScopedMessageSink::CScopedMessageSink(CMessageSink& sink) : m_previous(g_messageSink) { g_messageSink = &sink; }

// Scopes must end in reverse order on the thread that opened them, and a sink must outlive its
// scope, as only its address is kept.
CScopedMessageSink::~CScopedMessageSink() { g_messageSink = m_previous; }
