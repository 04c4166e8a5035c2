/*
 * Edits the world definition in memory: the constructor loads it, the other methods change it, and
 * nothing reaches the file before Save. Counting reads the level files through the entries' folder
 * and file names, so the list and those files must be up to date first.
 */
#include "world/WorldFile.h"

#include "engine/assets/Resources.h"
#include "sketch/SketchBook.h"
#include "world/Shelves.h"

namespace {

/// Indented, but with each area and each level on one line.
std::string Layout(const LevelJson& json, const std::string& indent) {
    if (!json.is_structured())
        return json.dump();
    // A container with no container inside goes on one line; any other puts each child on its own
    // line, two spaces deeper. So [1,2] becomes "[ 1,2 ]" with a space after the comma, and an
    // empty object becomes "{ }".
    const bool isFlat = std::ranges::none_of(json, &LevelJson::is_structured);
    const std::string before = isFlat ? " " : "\n" + indent + "  ";
    std::string text;
    for (const auto& [key, value] : json.items()) {
        text += text.empty() ? before : "," + before;
        text += (json.is_object() ? LevelJson(key).dump() + ": " : "") + Layout(value, indent + "  ");
    }
    text += isFlat ? " " : "\n" + indent;
    return json.is_object() ? "{" + text + "}" : "[" + text + "]";
}

}  // namespace

WorldFile::WorldFile() : mJson(LevelJson::parse(Resources::LoadText("World").value())) {}

void WorldFile::ListLevels(const std::string& folder, const SketchBook& book) {
    for (LevelJson& region : mJson.at("mRegionsList")) {
        if (region.at("mId") != folder)
            continue;
        LevelJson& levels = region["mLevels"];
        // Entries are overwritten by position, so fields not set here stay with the place in the
        // list, not with the level's title.
        for (size_t index = 0; index < book.pages.size(); ++index) {
            levels[index]["mFileName"] = SketchBook::FileNameOf(index);
            levels[index]["mDisplayName"] = book.pages[index].title;
            levels[index]["mTheme"] = book.theme;
            if (!book.themeOverride.empty())
                levels[index]["mThemeOverride"] = book.themeOverride;
        }
        // Drops the entries past the last page: with 10 entries and 8 pages the last two go.
        levels.erase(levels.begin() + std::ssize(book.pages), levels.end());
    }
}

void WorldFile::CountMedals() {
    for (LevelJson& region : mJson.at("mRegionsList")) {
        int stars = 0;
        int timers = 0;
        for (LevelJson& entry : region.at("mLevels")) {
            const LevelData level = ReadLevel(region.value("mRootFolder", "") + "/" + entry.value("mFileName", ""));
            const auto own =
                std::ranges::count(level.Collectibles(), CollectibleData::eType::Star, &CollectibleData::mType);
            entry["mNbCollectibles"] = own;
            entry["mSupportTimeAttack"] = level.mHasTimeAttack;
            entry["mTimeAttackOptimalTime"] = JsonNumber(level.mTimeAttackOptimalTime);
            // A level adds at most one star to the region, however many it holds. Levels with 3, 0
            // and 1 stars, one of them timed, give 2 stars and 3 medals.
            stars += own > 0;
            timers += level.mHasTimeAttack;
        }
        region["mNbTotalStars"] = stars;
        region["mNbTotalMedals"] = stars + timers;
    }
}

void WorldFile::Save() const {
    WriteResource("World.json", Layout(mJson, ""));
}
