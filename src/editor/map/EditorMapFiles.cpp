// The map as a level file, and back.

#include <nlohmann/json.hpp>

#include "editor/Editing.h"
#include "editor/files/EditorLevelTesterLoader.h"
#include "editor/files/EditorLoadLevelUI.h"
#include "editor/map/EditorEnviroItem.h"
#include "editor/map/EditorMap.h"
#include "editor/screen/EditorUI.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/LevelManager.h"
#include "level/scenery/LevelAssetsTransitionManager.h"
#include "platform/Log.h"

namespace {

// Build sets the id counter to the highest id plus one, so without this limit a file holding the
// largest int would overflow it.
constexpr int HIGHEST_ID = 1'000'000'000;  // leaves the counter room to run

// Passes a missing cell on as a null record, which is how a draft without a spawn or an exit is
// written and read back.
template <class Record>
std::shared_ptr<Record> RecordOn(const EditorCell* cell) {
    if (!cell)
        return nullptr;
    auto record = std::make_shared<Record>();
    record->mPos = cell->mPos;
    return record;
}

// Gives 0 both for a level without properties and for one whose highest id is 0, so Build has to
// tell the two apart itself.
int HighestIdIn(const LevelData& level) {
    int highest = 0;
    for (const CellData& cell : level.Cells())
        for (const auto& property : cell.Properties())
            highest = std::max(highest, property->mId);
    return highest;
}

}  // namespace

void EditorMap::OnStart() {
    // Comes first so that the editor already has a map if the level below is refused; a carried
    // level takes precedence over mLevelToLoad.
    GenerateMap(false);
    try {
        if (const LevelJson* carried = EditorLevelTesterLoader::CarriedLevel())
            GenerateMapFromJson(*carried);
        else if (!mLevelToLoad.empty())
            GenerateMapFromJson(LevelLoader::LoadJsonFromResources(mLevelToLoad).value_or(LevelJson()));
    } catch (const LevelFileError& error) {
        // GenerateMapFromJson reports its own LevelFileErrors, so what arrives here was thrown
        // while the level was being fetched.
        Editing::ReportError(fmt::format("cannot load {} : {}", mLevelToLoad, error.what()));
    }
}

// Replaces the map only after the level has been read, validated and measured, so a level refused
// by those checks leaves the present map standing. The result tells whether the map was replaced.
bool EditorMap::GenerateMapFromJson(const LevelJson& mapObj) {
    // Kept so that a refused level cannot shift the ids that the present map hands out next.
    const int nextId = CellPropertyData::sPropertyCount;
    try {
        const LevelData level = LevelData::FromJson(mapObj, false);
        level.ValidateDraft();
        if (HighestIdIn(level) > HIGHEST_ID)
            throw LevelFileError("a property's id is out of range");
        if (IsUsableSize(level.mSize)) {
            Build(level);
            // Ids in the clipboard were given out in the former level and may belong to unrelated
            // properties here, so UseClipboard drops the links of what it pastes while this is
            // set.
            mCopyIsOfAnotherLevel = true;
            return true;
        }
    } catch (const LevelFileError& error) {
        Editing::ReportError(fmt::format("this is no level : {}", error.what()));
    }
    CellPropertyData::sPropertyCount = nextId;
    return false;
}

// Needs each record to lie inside level.mSize, because the cells that GetCell returns are used
// without a check. The grid must be built before any record is placed on it.
void EditorMap::Build(const LevelData& level) {
    Clear();
    BuildGrid(level.mSize);
    ShowSize();
    mTheme = level.mTheme;
    mHasTimeAttack = level.mHasTimeAttack;
    mDisableAssistedJump = level.mDisableAssistedJump;
    mTimeAttackOptimalTime = level.mTimeAttackOptimalTime;
    mTimeAttackOverrideCollectibles = level.mTimeAttackOverrideCollectibles;
    mMinMove = level.mMinMove;
    mWeight = level.mWeight;
    mMaxWeight = level.mMaxWeight;
    mIntendedRun = level.mIntendedRun;

    for (const CellData& record : level.Cells())
        GetCell(record.mPos)->Init(record);
    // Set after the cells are filled, so that nothing Init does to the counter lasts. With a
    // highest id of 41 the next property gets 42, and a level without cell data starts again at 0.
    CellPropertyData::sPropertyCount = level.mCellDatas ? HighestIdIn(level) + 1 : 0;
    for (const CollectibleData& record : level.Collectibles())
        GetCell(record.mPos)->AddCollectible(record.mType);
    for (const EnvironmentItemData& record : level.Scenery())
        AddEnviroItem(record);
    if (level.mSpawn)
        GetCell(level.mSpawn->mPos)->SetSpawn();
    if (level.mExit)
        GetCell(level.mExit->mPos)->SetExit();

    if (LevelAssetsTransitionManager::sInstance)
        LevelAssetsTransitionManager::sInstance->SetTheme(mTheme);
    GoToFloorTop();
    UpdateMapLinksVisbility();
    if (EditorUI::sInstance)
        EditorUI::sInstance->CalculateLevelSize();
}

// Takes the positions of spawn and exit from the cells that hold them, so a change to a cell's
// mPos carries over to the record. Rearrange depends on this.
LevelData EditorMap::ToData() const {
    LevelData level;
    level.mSize = mSize;
    level.mSpawn = RecordOn<CellPropertySpawnData>(mSpawnPos);
    level.mExit = RecordOn<CellPropertyExitData>(mExitPos);
    level.mTheme = mTheme;
    level.mHasTimeAttack = mHasTimeAttack;
    level.mDisableAssistedJump = mDisableAssistedJump;
    level.mTimeAttackOptimalTime = mTimeAttackOptimalTime;
    level.mTimeAttackOverrideCollectibles = mTimeAttackOverrideCollectibles;
    level.mMinMove = mMinMove;
    level.mWeight = mWeight;
    level.mMaxWeight = mMaxWeight;
    level.mIntendedRun = mIntendedRun;
    // The list stays unset rather than empty when no cell has data, and Build takes an unset list
    // as the sign to restart the ids.
    if (std::vector<CellData> cells = GetCellDataList(); !cells.empty())
        level.mCellDatas = std::move(cells);
    if (!mCollectibles.empty())
        level.mCollectiblesDatas = mCollectibles;
    level.mEnvironmentItems = EditorEnviroItem::ToDataList();
    return level;
}

// Comes back empty only when the caller asks for the check and the spawn or exit is missing. With
// false there is always a value, which is why Export and Reload dereference it directly.
std::optional<LevelJson> EditorMap::ExportToJson(bool cancelOnMissingExitOrSpawn) const {
    if (cancelOnMissingExitOrSpawn && (!mSpawnPos || !mExitPos))
        return std::nullopt;
    return ToData().ToDraftJson();
}

std::string EditorMap::Export() const {
    std::string text = ExportToJson(false)->dump();
    Log::Debug("{}", text);
    return text;
}

void EditorMap::Reload() {
    // The rebuild marks the clipboard as foreign, yet a reloaded level keeps its ids, so links in
    // the clipboard still hold and the earlier flag is put back.
    const bool copyIsOfAnotherLevel = mCopyIsOfAnotherLevel;
    GenerateMapFromJson(*ExportToJson(false));
    mCopyIsOfAnotherLevel = copyIsOfAnotherLevel;
}

void EditorMap::TestLevel() {
    EditorLoadLevelUI* files = EditorLoadLevelUI::sInstance;
    if (!files)
        return;
    using eGameMode = LevelManager::eGameMode;
    LevelManager::sGameMode = EditorLoadLevelUI::mIsTestingTimeAttack ? eGameMode::TimeAttack : eGameMode::Classic;
    // The scene is loaded only after a successful save, with the game mode already chosen above.
    if (!files->SaveLevelFromInputFieldWithReturn(true))
        Log::Error("something went wrong saving level");
    else if (EditorLevelTesterLoader::sInstance)
        EditorLevelTesterLoader::sInstance->LoadLevelScene();
}
