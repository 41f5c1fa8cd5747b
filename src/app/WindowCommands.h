#pragma once

#include <span>
#include <string>
#include <string_view>

// The commands of the main window, one table for the Qt window and the
// Windows window: each builds its menu, its keys, its toolbar and its tooltips
// from it, and calls a command's handler by its id.
enum class EWindowCommand {
  Open,
  SaveAs,
  CheckRhythm,
  PlaceStresses,
  RemoveStresses,
  Clear,
  Settings,
  Exit,
};

struct CWindowCommand {
  EWindowCommand command;
  int id;                    // the command's id in the Windows window
  std::string_view name;     // names the menu item and the button ("CheckRhythm": "menuCheckRhythm")
  std::string_view text;     // the menu item (UTF-8)
  std::string_view keys[2];  // "F5", "Ctrl+Shift+S" (the first is shown); empty for none
  std::string_view tip;      // the button's tooltip without its key; empty: no button
  bool separatorBefore;      // a separator stands above it in the menu
};

// The "File" menu's commands, in its order.
std::span<const CWindowCommand> WindowCommands();

// The toolbar's buttons, in its order.
std::span<const CWindowCommand* const> ToolbarCommands();

// The command of an id; nullptr for none.
const CWindowCommand* WindowCommandOf(int id);

// "Проверка ритма (F5)": the tooltip with the command's first key.
std::string ToolTipOf(const CWindowCommand& command);
