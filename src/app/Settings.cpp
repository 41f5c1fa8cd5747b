/*
 * Ties each CSettings to Settings.dat in the directory that is current when the object is
 * constructed.
 */
#include "app/Settings.h"

#include <filesystem>

namespace {

std::string SettingsPath() {
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::current_path(error);
  return (dir / "Settings.dat").string();
}

}  // namespace

CSettings g_Settings;

CSettings::CSettings() : m_path(SettingsPath()) {}
