/*
 * Keeps a window's normal rectangle and maximized state as a line of text in a file. Reading goes
 * from file to text to checked placement, and a failure gives no value, so the caller needs a
 * default place.
 */
#include "win/WindowPlace.h"

#include <sstream>

#include "common/TextFile.h"

std::string WindowPlaceText(const WINDOWPLACEMENT& placement) {
  const RECT& r = placement.rcNormalPosition;
  std::ostringstream text;
  // A minimized window is written as 0 and so comes back at its normal size.
  text << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom << ' '
       << (placement.showCmd == SW_SHOWMAXIMIZED ? 1 : 0) << "\r\n";
  return text.str();
}

std::optional<WINDOWPLACEMENT> WindowPlaceFromText(const std::string& text) {
  std::istringstream in(text);
  long left = 0;
  long top = 0;
  long right = 0;
  long bottom = 0;
  int maximized = 0;
  // Each side must be 100 to 100000 long: "0 0 99 500 0" is refused for its width of 99.
  if (!(in >> left >> top >> right >> bottom >> maximized) || right - left < 100 || bottom - top < 100 ||
      right - left > 100000 || bottom - top > 100000) {
    return std::nullopt;
  }
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  placement.showCmd = maximized != 0 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  placement.rcNormalPosition = RECT{left, top, right, bottom};
  // A screen that was there last time may be gone.
  if (MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTONULL) == nullptr) {
    return std::nullopt;
  }
  return placement;
}

std::optional<WINDOWPLACEMENT> ReadWindowPlace(const std::filesystem::path& file) {
  std::string text;
  std::error_code error;
  if (file.empty() || !ReadWholeFile(file, text, error, 4096)) {
    return std::nullopt;
  }
  return WindowPlaceFromText(text);
}

bool WriteWindowPlace(const std::filesystem::path& file, HWND window) {
  WINDOWPLACEMENT placement{};
  // Windows requires the length to be set before the call.
  placement.length = sizeof placement;
  if (file.empty() || GetWindowPlacement(window, &placement) == 0) {
    return false;
  }
  return WriteFileAtomically(file, WindowPlaceText(placement));
}
