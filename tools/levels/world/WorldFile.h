#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "level/format/LevelJson.h"

struct SketchBook;

/// The world definition as a file to be edited. What the tool does not know about is kept as it stands.
class WorldFile {
public:
    WorldFile();

    /// Makes the book's levels those of the region named like the folder, if there is one.
    void ListLevels(const std::string& folder, const SketchBook& book);
    /// Copies each level's stars and time to beat from its file, and adds up the regions' totals.
    void CountMedals();
    void Save() const;

private:
    LevelJson mJson;
};
