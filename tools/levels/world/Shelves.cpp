/*
 * Gathers level files into shelves and reads, writes and removes them by path. The world's regions
 * are walked first, which fixes the order of their shelves and levels; the files no region claimed
 * are then appended. A path is a folder, a slash and a name without extension, and the functions
 * here add the rest.
 */
#include "world/Shelves.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetFolder.h"
#include "engine/assets/Resources.h"
#include "level/flow/LevelLoader.h"
#include "level/world/WorldDataList.h"
#include "platform/Platform.h"

std::vector<Shelf> Shelf::All() {
    std::vector<Shelf> shelves;
    // Finds or adds the shelf. The reference holds only until the next call, as adding a shelf may
    // move the others.
    const auto shelfOf = [&](const std::string& folder) -> Shelf& {
        const auto found = std::ranges::find(shelves, folder, &Shelf::folder);
        return found != shelves.end() ? *found : shelves.emplace_back(Shelf{folder});
    };
    const std::vector<std::string> files = Resources::List("LevelsDatas");
    for (const RegionDefData& region : WorldDataList::Packaged().mRegionsList) {
        Shelf& shelf = shelfOf(region.mRootFolder);
        if (shelf.IsWorldRegion())
            continue;  // The demo's regions borrow levels of others.
        shelf.regionId = region.mId;
        // A level that the world names but that has no file is passed over, so the paths of a
        // shelf can all be read.
        for (const LevelDefData& level : region.mLevels)
            if (std::ranges::count(files, level.GetLevelNamePath()) > 0)
                shelf.paths.push_back(level.GetLevelNamePath());
        // Counted before the folder's other files are added below, which keeps the region's levels
        // a prefix of the paths.
        shelf.regionLevels = static_cast<int>(shelf.paths.size());
    }
    for (const std::string& path : files)
        if (Shelf& shelf = shelfOf(path.substr(0, path.find('/'))); std::ranges::count(shelf.paths, path) == 0)
            shelf.paths.push_back(path);
    // A region whose levels all lack files has left an empty shelf.
    std::erase_if(shelves, [](const Shelf& shelf) { return shelf.paths.empty(); });
    return shelves;
}

LevelData ReadLevel(const std::string& path) {
    const auto json = LevelLoader::LoadJsonFromResources(path);
    return json ? LevelData::FromJson(*json, false) : throw LevelFileError("there is no level " + path);
}

void WriteLevel(const std::string& path, const LevelData& level) {
    WriteResource(LevelLoader::LEVEL_PATH + path + ".json", level.ToJson().dump());
}

bool RemoveLevel(const std::string& path) {
    return std::filesystem::remove(AssetFolder::Path() / "Resources" / (LevelLoader::LEVEL_PATH + path + ".json"));
}

void WriteResource(const std::string& name, const std::string& text) {
    Files(AssetFolder::Path() / "Resources").WriteText(name, text + "\n");
}
