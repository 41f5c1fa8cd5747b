/*
 * Joins a data file's name onto the folder that RITMOVID_STRESS_DATA names.
 */
#include "StressTestSupport.h"

#include <fstream>
#include <iterator>

#include "common/Settings.h"
#include "common/StopAsking.h"
#include "stress/StressDatabase.h"

std::filesystem::path StressData(const std::string& name) { return std::filesystem::path(RITMOVID_STRESS_DATA) / name; }
