#pragma once

#include <filesystem>

// These throw `std::runtime_error`, with one line for the player, when there is no such folder.

std::filesystem::path ProgramFolder();    ///< Where the running program lies.
std::filesystem::path AssetsFolder();     ///< The installed assets, else the nearest "assets" above the program.
std::filesystem::path UsualDataFolder();  ///< $XDG_DATA_HOME/vantrel, which need not exist yet.

std::filesystem::path DesktopFolder();  ///< Empty without a home folder.
