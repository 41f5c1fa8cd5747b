#pragma once

#include <QString>

// The per-user folder of the window: $XDG_DATA_HOME/ritmovid (by default
// ~/.local/share/ritmovid), created when it does not exist. Empty when it
// cannot be created.
QString UserDataFolder();

// Where the per-user folder is, whether or not it exists.
QString UserDataFolderPath();

// Makes the per-user folder the current directory, so that the window keeps
// "StressData.txt", "Settings.dat" and "Result.htm" there. False, with the
// current directory unchanged, when the folder cannot be created or entered.
bool EnterUserDataFolder();
