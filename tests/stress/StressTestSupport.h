/*
 * Declares the data path helper and brings in the scripted asker and temporary folder.
 */
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

std::filesystem::path StressData(const std::string& name);
