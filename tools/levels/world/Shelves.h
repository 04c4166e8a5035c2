#pragma once

#include <string>
#include <vector>

#include "level/format/LevelData.h"

/// The folder of the arcade's levels, which are played in any orientation.
inline constexpr std::string_view ARCADE_FOLDER = "Arcade";

/// The level files of one folder under "LevelsDatas/".
struct Shelf {
    /// Every folder that has levels: those of the world's regions in their order, then the others. A region's levels
    /// come in the order of its map, then any other files of its folder.
    static std::vector<Shelf> All();

    bool IsArcade() const { return folder == ARCADE_FOLDER; }
    bool IsWorldRegion() const { return !regionId.empty(); }

    std::string folder;
    std::vector<std::string> paths;  ///< The folder, a slash and a file name.
    std::string regionId;            ///< Of the first of the world's regions whose folder it is; empty for others.
    int regionLevels = 0;            ///< How many of the first paths are that region's levels, in its order.
};

LevelData ReadLevel(const std::string& path);  ///< Throws LevelFileError.
void WriteLevel(const std::string& path, const LevelData& level);
bool RemoveLevel(const std::string& path);  ///< False if there is none.

/// Replaces a file under assets/Resources. The name has its extension.
void WriteResource(const std::string& name, const std::string& text);
