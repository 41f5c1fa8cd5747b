#pragma once

#include "common/Settings.h"

// What stays process-wide for the window (its options, the stress dictionary
// and whether questions were stopped), reset for a test: every option on, an
// empty dictionary without a file, questions allowed. The options are restored
// and the dictionary emptied again when the guard ends.
class CGlobalStateGuard {
 public:
  CGlobalStateGuard();
  ~CGlobalStateGuard();
  CGlobalStateGuard(const CGlobalStateGuard&) = delete;
  CGlobalStateGuard& operator=(const CGlobalStateGuard&) = delete;

  // Back to the state the guard set up.
  static void Reset();

 private:
  CSettings m_saved;
};
