#pragma once

#include "common/Settings.h"
#include "stress/StressOptions.h"

// Placement by the rules and the dictionary only, asking as the options say.
inline CStressOptions RuleOptions() { return CStressOptions{g_Settings.m_askStresses != 0, false}; }
