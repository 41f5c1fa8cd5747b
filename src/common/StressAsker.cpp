/*
 * Keeps one current asker per thread; each scope restores the asker before it, so nested scopes
 * must end in reverse order.
 */
#include "common/StressAsker.h"

namespace {
thread_local CStressAsker* g_stressAsker = nullptr;
}

CStressAsker* GetStressAsker() { return g_stressAsker; }

CScopedStressAsker::CScopedStressAsker(CStressAsker& asker) : m_previous(g_stressAsker) { g_stressAsker = &asker; }

CScopedStressAsker::~CScopedStressAsker() { g_stressAsker = m_previous; }
