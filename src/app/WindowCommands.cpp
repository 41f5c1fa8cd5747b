/*
 * Keeps the window's commands in one constant table and hands out views of it: the whole table,
 * the toolbar's selection, or one row found by its id. The spans and pointers refer to static
 * data, so they stay valid as long as the program runs and callers need not copy the rows.
 */
#include "app/WindowCommands.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The toolbar below picks rows by index (2, 3, 6, 5, 4), so a row inserted or moved here changes
// the buttons unless those indexes follow. Ids have to differ, as the search by id stops at the
// first match.
constexpr std::array<CWindowCommand, 8> kCommands = {{
    {EWindowCommand::Open, 32790, "Open", "Открыть…", {"Ctrl+O", ""}, "", false},
    {EWindowCommand::SaveAs, 32791, "SaveAs", "Сохранить как…", {"Ctrl+S", "Ctrl+Shift+S"}, "", false},
    {EWindowCommand::CheckRhythm, 32774, "CheckRhythm", "Проверка ритма", {"F5", ""}, "Проверка ритма", true},
    {EWindowCommand::PlaceStresses,
     32776,
     "PlaceStresses",
     "Расставить ударения",
     {"F6", ""},
     "Расставить ударения",
     true},
    {EWindowCommand::RemoveStresses, 32784, "RemoveStresses", "Убрать ударения", {"F7", ""}, "Убрать ударения", false},
    {EWindowCommand::Clear, 32785, "Clear", "Очистить окно ", {"Ctrl+N", ""}, "Очистить окно", true},
    {EWindowCommand::Settings, 32775, "Settings", "Настройки", {"F8", ""}, "Настройки", true},
    {EWindowCommand::Exit, 32771, "Exit", "Выход", {"", ""}, "", true},
}};

// The buttons from left to right.
constexpr std::array<const CWindowCommand*, 5> kToolbar = {&kCommands[2], &kCommands[3], &kCommands[6], &kCommands[5],
                                                           &kCommands[4]};

}  // namespace

std::span<const CWindowCommand> WindowCommands() { return kCommands; }

std::span<const CWindowCommand* const> ToolbarCommands() { return kToolbar; }

const CWindowCommand* WindowCommandOf(int id) {
  const auto it =
      std::find_if(kCommands.begin(), kCommands.end(), [id](const CWindowCommand& c) { return c.id == id; });
  return it == kCommands.end() ? nullptr : &*it;
}

std::string ToolTipOf(const CWindowCommand& command) {
  std::string tip(command.tip);
  // Clear gives "Очистить окно (Ctrl+N)"; a command without a first key keeps its bare tip, with
  // no empty brackets.
  if (!command.keys[0].empty()) {
    tip += " (" + std::string(command.keys[0]) + ")";
  }
  return tip;
}
