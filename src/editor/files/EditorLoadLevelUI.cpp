/*
 * Lists, loads and saves level files by region for the editor, with two menus drawn in OnGui.
 * Picking a region sets the folder that GetlevelPath builds on, and so where levels are listed,
 * loaded and saved. Loading hands the parsed level to EditorMap and records its name only after
 * the map has accepted it; saving writes the map's export to the project's folder or, for
 * temporary copies, to the persistent one. The static fields keep the name, the list position and
 * the time attack choice while the scene is replaced.
 */
#include "editor/files/EditorLoadLevelUI.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "editor/Editing.h"
#include "editor/map/EditorMap.h"
#include "editor/screen/EditorUI.h"
#include "engine/assets/AssetFolder.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "level/flow/LevelLoader.h"
#include "level/world/WorldDataList.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"

REGISTER_COMPONENT(EditorLoadLevelUI);

namespace {

constexpr std::string_view EXTENSION = ".json";
constexpr const char* FALLBACK_REGION_FOLDER = "Beta_01";

// Keeps a name from leading out of its folder. ".." is refused anywhere, so "a..b" fails as well.
// An empty name passes, which is why OnStart and SaveLevel test for that themselves.
bool IsPlainName(std::string_view name) {
    // Unsigned, because iscntrl is undefined for negative values, which a plain char can hold for
    // letters outside ASCII.
    const auto isForbidden = [](unsigned char letter) {
        return std::iscntrl(letter) || letter == '/' || letter == '\\';
    };
    return std::ranges::none_of(name, isForbidden) && name.find("..") == name.npos;
}

// Drops the leading slash of the path constants. With it, joining by the path operator / would
// discard the folder on the left. The path must not be empty, or substr throws.
std::string Relative(const std::string& path) {
    return path.substr(1);
}

/// Tenths of a microsecond since 1601.
int64_t FileTimeNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    constexpr Ticks BEFORE_1970 = std::chrono::seconds(11'644'473'600);
    return (std::chrono::duration_cast<Ticks>(ThePlatform().clock->UtcNow().time_since_epoch()) + BEFORE_1970).count();
}

// Turns the stored region number into its folder. A missing world list or a number outside it
// gives the fallback, so the list is indexed only when the number fits.
std::string DefaultRegionFolder() {
    const int index = ThePlatform().settings.GetInt(EditorLoadLevelUI::PREFS_DEFAULT_EDITOR_REGION);
    const WorldDataList* world = GameManager::sInstance ? GameManager::sInstance->mGameDefinitionData : nullptr;
    const bool isKnown = world && index >= 0 && index < std::ssize(world->mRegionsList);
    return isKnown ? world->mRegionsList[index].mRootFolder : FALLBACK_REGION_FOLDER;
}

}  // namespace

void EditorLoadLevelUI::Describe(Fields& fields) {
    FIELD(mToggleLoadLevelAsTimeAttack);
    FIELD(mInputField);
    fields.Operation<bool>("OnToggleTimeAttackIsChanged", [](bool on) { mIsTestingTimeAttack = on; });
    OPERATION(SaveLevelFromInputField);
    OPERATION(RecreateListLevels);
}

void EditorLoadLevelUI::OnCreate() {
    sInstance = this;
}

void EditorLoadLevelUI::OnStart() {
    if (mToggleLoadLevelAsTimeAttack)
        mToggleLoadLevelAsTimeAttack->SetOnQuietly(mIsTestingTimeAttack);
    if (mInputField)
        mInputField->SetText(mLevelNameContent);
    // The stored name becomes part of file paths, so it is checked again here and not trusted
    // because SelectRegion wrote it.
    const std::string stored = ThePlatform().settings.GetString(PREFS_DEFAULT_EDITOR_REGION_FOLDER);
    mSelectedRegionFolder = !stored.empty() && IsPlainName(stored) ? stored : DefaultRegionFolder();
}

void EditorLoadLevelUI::CheckExistingRegions() {
    mExistingRegions = AssetFolder::ListFolders(Relative(LEVELS_PATH));
}

// The extension is put back for the buttons; LoadLevel strips it again.
void EditorLoadLevelUI::CheckExistingLevels() {
    mExistingLevels = AssetFolder::ListNames(Relative(GetlevelPath()), EXTENSION);
    for (std::string& name : mExistingLevels)
        name += EXTENSION;
}

// A refused name leaves the selection, the setting and the menu as they were. The level list is
// rebuilt last, because it reads the newly selected folder.
void EditorLoadLevelUI::SelectRegion(const std::string& folder) {
    if (!IsPlainName(folder)) {
        Editing::ReportError("a folder's name cannot hold separators, \"..\" or control characters");
        return;
    }
    mSelectedRegionFolder = folder;
    ThePlatform().settings.SetString(PREFS_DEFAULT_EDITOR_REGION_FOLDER, folder);
    mRegionMenuOpen = false;
    CheckExistingLevels();
}

void EditorLoadLevelUI::OnGui() {
    if (!GameManager::sInstance)
        return;
    DrawRegionMenu();
    DrawLevelMenu();
}

void EditorLoadLevelUI::DrawRegionMenu() {
    const Gui::Area area("Regions", Editing::Column(0.325f, 0.125f), Gui::Area::From::Bottom);
    if (!mRegionMenuOpen) {
        mRegionMenuOpen = Gui::Button("Select Region (" + mSelectedRegionFolder + ")");
        // The folders are listed once, on opening, and not on each draw. The entries appear with
        // the next draw.
        if (mRegionMenuOpen)
            CheckExistingRegions();
        return;
    }
    // SelectRegion rebuilds the list of levels but leaves this one alone. If it rebuilt
    // mExistingRegions, the loop and the reference it passes would break.
    for (const std::string& folder : mExistingRegions)
        if (Gui::Button(folder))
            SelectRegion(folder);
    if (Gui::Button("Close"))
        mRegionMenuOpen = false;
}

void EditorLoadLevelUI::DrawLevelMenu() {
    const Gui::Area area("Levels", Editing::Column(0.2f, 0.125f), Gui::Area::From::Bottom);
    if (mMenuOpen) {
        for (int index = 0; index < std::ssize(mExistingLevels); ++index) {
            if (Gui::Button(mExistingLevels[index])) {
                // Set before loading, so after a level that fails to load the arrows go on from
                // there.
                mCurrentLevelLoadedId = index;
                LoadLevel(mExistingLevels[index]);
            }
        }
        mMenuOpen = !Gui::Button("Close");
        return;
    }
    // The position is static, so the arrows can show after a test play while this instance's list
    // is still empty. LoadNextOrPreviousLevel fills it then.
    if (mCurrentLevelLoadedId >= 0) {
        if (Gui::SmallButton("<<"))
            LoadNextOrPreviousLevel(false);
        Gui::SameLine();
        if (Gui::SmallButton(">>"))
            LoadNextOrPreviousLevel(true);
    }
    mMenuOpen = Gui::Button("LoadLevelMenu");
    if (mMenuOpen)
        CheckExistingLevels();
}

// Takes a copy, since the extension is cut off in place and the callers pass entries of
// mExistingLevels.
void EditorLoadLevelUI::LoadLevel(std::string levelName) {
    if (levelName.ends_with(EXTENSION))
        levelName.resize(levelName.size() - EXTENSION.size());
    if (levelName.empty() || !EditorMap::sInstance)
        return;
    try {
        const std::string file = Relative(GetlevelPath()) + levelName + ".json";
        // The project's file comes first, as it holds the latest save. The packaged copy is used
        // only if there is none.
        std::optional<LevelJson> level = LevelLoader::LoadJsonFromSystemPath(file);
        if (!level) {
            Log::Warning("loading level from resource package (not the last one on disk)");
            level = LevelLoader::LoadJsonFromResources(mSelectedRegionFolder + "/" + levelName);
        }
        if (!level)
            throw LevelFileError("there is no such file");
        // A level the map turns down ends here without a message from this method, and the
        // recorded name stays that of the old map.
        if (!EditorMap::sInstance->GenerateMapFromJson(*level))
            return;
    } catch (const std::runtime_error& error) {
        Editing::ReportError(fmt::format("cannot load {} : {}", levelName, error.what()));
        return;
    }

    // Only now, or the next save would put the old map under the new name.
    mLoadedLevelName = levelName;
    if (mInputField)
        mInputField->SetText(levelName);
    if (EditorUI::sInstance)
        EditorUI::sInstance->ResetTempValues();
    Editing::Report(fmt::format("loaded {}/{}", mSelectedRegionFolder, levelName));
}

void EditorLoadLevelUI::LoadNextOrPreviousLevel(bool next) {
    if (mExistingLevels.empty())
        CheckExistingLevels();
    const int count = static_cast<int>(mExistingLevels.size());
    if (count == 0)
        return;
    const int wanted = mCurrentLevelLoadedId + (next ? 1 : -1);
    // Wraps at both ends: with 5 levels, next from 4 gives 0 and previous from 0 gives 4. A
    // position left from a longer list also lands inside: 10 with 3 levels gives 0 either way.
    mCurrentLevelLoadedId = wanted < 0 ? count - 1 : wanted >= count ? 0 : wanted;
    LoadLevel(mExistingLevels[mCurrentLevelLoadedId]);
}

std::filesystem::path EditorLoadLevelUI::GetTempFullPath() {
    return GameManager::sApplication_PersistentDataPath() / Relative(LEVELS_TEMP_PATH);
}

// Copies the field's text to the static name, which outlasts the scene. Without a field the last
// known name is used.
bool EditorLoadLevelUI::SaveLevelFromInputFieldWithReturn(bool temp) {
    if (mInputField)
        mLevelNameContent = mInputField->GetText();
    return SaveLevel(mLevelNameContent, temp);
}

// Returns false, after reporting why, when nothing could be saved. A temporary copy may have an
// empty name, since the time still fills its file name.
bool EditorLoadLevelUI::SaveLevel(const std::string& levelName, bool tempFolder) const {
    const auto refuse = [](const std::string& reason) {
        Editing::ReportError(reason);
        return false;
    };
    const EditorMap* map = EditorMap::sInstance;
    if (levelName.empty() && !tempFolder)
        return refuse("export name empty");
    // A level that came from a sub-folder goes back there.
    if (!IsPlainName(levelName) && levelName != mLoadedLevelName)
        return refuse("a level's name cannot hold separators, \"..\" or control characters");
    if (!map)
        return refuse("export failed");

    // The temporary copies go to the data folder, through its own layer.
    Files project(AssetFolder::Topmost());
    Files& files = tempFolder ? ThePlatform().files : project;
    const std::string name = tempFolder ? fmt::format("{}_{}.json", levelName, FileTimeNow()) : levelName + ".json";
    // For "cave" in region "Beta_01" this gives "Resources/LevelsDatas/Beta_01/cave.json", and for
    // a temporary copy "Resources/LevelsDatas/Temp/cave_" followed by the time.
    const std::string file = (tempFolder ? Relative(LEVELS_TEMP_PATH) : Relative(GetlevelPath())) + name;
    try {
        files.WriteText(file, map->Export());
    } catch (const FileError& error) {
        return refuse(fmt::format("export failed : {}", error.what()));
    }
    Editing::Report("level exported here : " +
                    (tempFolder ? GetTempFullPath() / name : files.Folder() / file).string());
    // Only a warning, so unfinished levels can be saved; the result is still true.
    if (!map->mSpawnPos || !map->mExitPos)
        Editing::ReportWarning("saved, but it cannot be played until it has a spawn and an exit");
    return true;
}

void EditorLoadLevelUI::RecreateListLevels() const {
    std::vector<std::string> names = AssetFolder::ListNames(Relative(GetlevelPath()), EXTENSION);
    // The listing reaches into sub-folders, while the level list names only what lies directly in
    // the region's folder.
    std::erase_if(names, [](const std::string& name) { return name.find('/') != name.npos; });
    try {
        Files(AssetFolder::Topmost())
            .WriteText(Relative(GetlevelPath()) + "levelList.json", LevelJson{{"levels", names}}.dump());
        Editing::Report(fmt::format("listed {} levels", names.size()));
    } catch (const std::exception& error) {
        Editing::ReportError(error.what());
    }
}
