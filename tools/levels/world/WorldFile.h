#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/format/LevelData.h"

/// The world definition as a file to be edited. What the tool does not know about is kept as it stands.
class WorldFile {
public:
    struct Entry {
        std::string fileName;
        std::string title;
    };

    WorldFile();

    /// Makes these the levels of the region named like the folder, if there is one.
    void ListLevels(const std::string& folder, const std::vector<Entry>& entries, const std::string& theme);
    /// Copies each level's stars and time to beat from its file, and adds up the regions' totals.
    void CountMedals();
    void Save() const;

private:
    LevelJson mJson;
};
