#pragma once

#include <QString>

// The per-user folder of the window: $XDG_DATA_HOME/ritmovid (by default
// ~/.local/share/ritmovid), created when it does not exist. Empty when it
// cannot be created.
QString UserDataFolder();

// Where the per-user folder is, whether or not it exists.
QString UserDataFolderPath();
