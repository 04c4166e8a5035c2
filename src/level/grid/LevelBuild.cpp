/*
 * Builds a running level from its file data over several frames, places and frames it for the
 * cameras, and later takes it down. Init starts a routine on the level manager, which runs the
 * ordered steps of PlanBuild in time slices, makes things appear outward from the spawn and then
 * tells the manager. Distances from spawn and exit are measured as cells and scenery are added,
 * and later become the delays for appearing and falling. The parts hang under mLevelTransform, so
 * destroying that root removes them.
 */
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Collectible.h"
#include "level/grid/Level.h"
#include "level/grid/LevelFraming.h"
#include "level/rules/Gates.h"
#include "level/scenery/EnvironmentItem.h"
#include "level/scenery/LevelAssetsTransitionManager.h"
#include "level/views/PrefabManager.h"
#include "level/views/PropertyDisplayLinker.h"
#include "level/world/LevelDefData.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "presentation/screen/BatterySaverManager.h"

namespace {

constexpr float QUARTER_TURN = 90;
constexpr float SECONDS_TO_FALL_OUT_OF_SIGHT = 2;

template <class T>
T* Spawn(const std::string& name, Transform& parent) {
    const SceneObject* object = PrefabManager::GetPrefab(name, &parent.GetObject());
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
T& SpawnRequired(const std::string& name, Transform& parent) {
    // A missing template and one without a T both arrive here as null. AddScenery calls Spawn
    // directly instead, so unknown scenery is skipped rather than ending the build.
    T* component = Spawn<T>(name, parent);
    if (!component)
        throw std::runtime_error("Cannot build a level without the template " + name);
    return *component;
}

template <class Thing>
void MeasureDistances(Thing& thing, Vec3 pos, const LevelData& level) {
    // Straight-line distances in grid units. A cell 3 along x and 4 along z from the spawn gets 5,
    // and at the usual ratio of 0.1 it appears after 0.5 seconds.
    thing.mDistanceFromSpawn = glm::distance(pos, Vec3(level.mSpawn->mPos));
    thing.mDistanceFromExit = glm::distance(pos, Vec3(level.mExit->mPos));
}

/// What a pickup of the file becomes in the present game mode. Nothing: it is left out.
std::optional<CollectibleData> AsPlayed(const CollectibleData& record, const LevelData& level) {
    using enum LevelManager::eGameMode;
    if (record.mType == CollectibleData::eType::Key || LevelManager::sGameMode == Classic)
        return record;
    // Keys, and everything in Classic, have already been returned unchanged. In time attack the
    // rest go through CollectibleKeyData, unless the level overrides its collectibles.
    if (LevelManager::sGameMode == TimeAttack && !level.mTimeAttackOverrideCollectibles)
        return CollectibleKeyData(record);
    return std::nullopt;
}

// Takes the root rather than the level, so the level itself may be gone before the wait ends. The
// root is tested again afterwards because it may have been destroyed meanwhile.
Routine DestroyAfter(Ref<Transform> root, float delay) {
    co_await Seconds(delay);
    if (root)
        root->GetObject().Destroy();
}

}  // namespace

void Level::SetInstantAppear() {
    // These are static, so the change reaches every level, including one already running when it
    // next works out a delay.
    sDistanceFromSpawnAppearRatio = sDistanceFromExitDissapearRatio = sCollectibleAppearDelay = 0;
}

void Level::SetUsualAppear() {
    sDistanceFromSpawnAppearRatio = sDistanceFromExitDissapearRatio = USUAL_APPEAR_RATIO;
    sCollectibleAppearDelay = USUAL_COLLECTIBLE_APPEAR_DELAY;
}

void Level::Init(LevelData data, float delay) {
    mData = std::move(data);
    if (LevelManager* manager = LevelManager::instance())
        mBuild = manager->StartRoutine(CRInit(delay));
}

void Level::CancelBuild() {
    if (!mBuild.IsRunning())
        return;
    // The routine stops first, so that no further step can add to a root that is being removed. If
    // no root exists yet, Destroy(0) ends up doing nothing.
    mBuild.Stop();
    Destroy(0);
}

Routine Level::CRInit(float delay) {
    // Holds the level until the routine ends, even if its owner lets go of it during one of the
    // waits.
    const auto keepAlive = shared_from_this();
    co_await EndOfFrame();
    if (delay > 0)
        co_await Seconds(delay);

    Routine build = BuildInSlices();
    co_await build;

    co_await EndOfFrame();
    LevelManager::instance()->OnLevelLoaded();
    mIsInit = true;
}

// However slow the device, the screen keeps drawing.
Routine Level::BuildInSlices() {
    double sliceStart = ThePlatform().clock->Monotonic();
    const std::vector<std::function<void()>> steps = PlanBuild();
    for (const auto& step : steps) {
        step();
        // The clock counts seconds and the limit is in milliseconds. A step is never cut short:
        // with a limit of 100 and steps of 30 ms, the slice ends after the fourth, at 120 ms.
        // Planning counts towards the first slice.
        if ((ThePlatform().clock->Monotonic() - sliceStart) * 1000 >= mLoadMaxAllowedMsPerFrame) {
            co_await EndOfFrame();
            sliceStart = ThePlatform().clock->Monotonic();
        }
    }
    AppearFromSpawn();
}

// The order matters: the root sizes the grid that the cells go into, spawn and exit are looked up
// among the finished cells, and displays come once every cell is in place. The steps refer to
// records inside mData, so mData must not change until the last has run.
std::vector<std::function<void()>> Level::PlanBuild() {
    std::vector<std::function<void()>> steps;
    steps.emplace_back([this] { CreateRoot(); });
    for (const CellData& record : mData.Cells())
        steps.emplace_back([this, &record] { AddCell(record); });
    steps.emplace_back([this] { AttachSpawnAndExit(); });
    for (const CollectibleData& record : mData.Collectibles())
        steps.emplace_back([this, &record] { AddCollectible(record); });
    steps.emplace_back([this] {
        for (const EnvironmentItemData& record : mData.Scenery())
            AddScenery(record);
        // The key count is final only now, after all the collectible steps. Without keys to
        // collect, the exit starts activated.
        if (mKeyNeeded == 0)
            mExitCellProp->SetStartActivated(true);
        PlaceAtPreviousExit();
        FrameForCameras();
    });
    for (const CellData& record : mData.Cells())
        steps.emplace_back([this, &record] { GetCell(record.mPos)->InitialiseDisplay(mTheme, false); });
    return steps;
}

void Level::CreateRoot() {
    const LevelDefData* definition = LevelManager::currentLevelDefData();
    const std::string name = LevelLoader::LEVEL_PREFIX + (definition ? definition->mDisplayName : "None");
    mLevelTransform = &SceneObject::Create(name).GetTransform();
    mSize = mData.mSize;
    // One slot for each position of the box: a size of 5 by 2 by 4 gives 40. Positions without a
    // record stay null.
    mCells.resize(mSize.x * mSize.y * mSize.z);
    mTheme = mData.mTheme;
    mTimeAttackOptimalTime = mData.mTimeAttackOptimalTime;
    mDisableAssistedJump = mData.mDisableAssistedJump;
    if (LevelAssetsTransitionManager::sInstance)
        LevelAssetsTransitionManager::sInstance->SetTheme(mTheme);
}

void Level::AddCell(const CellData& record) {
    Cell& cell = SpawnRequired<Cell>("Cell", *mLevelTransform);
    mCells[GetCellId(record.mPos)] = &cell;
    cell.mLevel = weak_from_this();
    cell.Init(record);
    for (const auto& rule : cell.Properties())
        RegisterProperty(*rule);

    cell.GetTransform().SetLocalPosition(record.mPos);
    // Quarter turns about the vertical axis: 3 gives 270 degrees. Any other value leaves the
    // template's rotation alone.
    if (record.mOrient >= 1 && record.mOrient <= 3)
        cell.GetTransform().SetLocalEulerAngles({0, record.mOrient * QUARTER_TURN, 0});
    MeasureDistances(cell, record.mPos, mData);
    mMaxDistanceFromExit = std::max(mMaxDistanceFromExit, cell.mDistanceFromExit);
}

void Level::AttachSpawnAndExit() {
    mSpawnCell = GetCell(mData.mSpawn->mPos);
    mExitCell = GetCell(mData.mExit->mPos);
    // These come after the cells' own rules, so if an id is shared, the cell's rule keeps it.
    RegisterProperty(mSpawnCell->AttachProperty(mData.mSpawn));
    RegisterProperty(mExitCell->AttachProperty(mData.mExit));
    mExitCellProp = mExitCell->GetProperty<CellPropertyExit>();
}

void Level::AddCollectible(const CollectibleData& record) {
    const auto played = AsPlayed(record, mData);
    if (!played) {
        Log::Error("Invalid collectible !");
        return;
    }
    // Judged by the played record, not the file's, so a pickup changed for the game mode is
    // counted as what it has become.
    const bool isKey = played->mType == CollectibleData::eType::Key;
    auto& pickup = SpawnRequired<Collectible>(isKey ? "CollectibleKey" : "CollectibleStar", *mLevelTransform);
    pickup.Init(*played);
    mCollectibles.emplace_back(&pickup);
    ++(isKey ? mKeyNeeded : mStarTotal);
}

void Level::AddScenery(const EnvironmentItemData& record) {
    auto* item = Spawn<EnvironmentItem>("Environment/" + record.mType, *mLevelTransform);
    if (!item)
        return;
    item->Init(record);
    MeasureDistances(*item, record.mPos, mData);
    mEnvironmentItems.emplace_back(item);
}

// The levels of a scene make one world: each begins where the last one ended.
void Level::PlaceAtPreviousExit() {
    Vec3& lastExit = LevelManager::instance()->mLastExitCellPos;
    // Puts the spawn on the last exit: with that at (10, 0, 4) and the spawn at (1, 0, 0), the
    // root goes to (9, 0, 4). The root must move before the next line reads the new exit's world
    // position for the following level.
    mLevelTransform->SetPosition(lastExit - Vec3(mSpawnCell->pos()));
    lastExit = mExitCell->GetTransform().Position();
}

namespace {

constexpr float REFRAMING_TURN = 1;  // degrees

Vec3 HeadingOfMainCamera() {
    const Camera* camera = Camera::Main();
    const Vec3 forward = camera ? camera->GetTransform().Forward() : WORLD_FORWARD;
    // Dropping the height leaves a zero vector when the camera looks straight up or down; callers
    // must allow for that.
    return Vec3{forward.x, 0, forward.z};
}

}  // namespace

void Level::FrameForCameras() {
    const LevelManager& manager = *LevelManager::instance();
    // Screen and heading are kept so that IsFramedForAnotherView can compare against them later.
    // The centre object is made once and then only moved.
    mFramedForScreen = Screen::Size();
    mFramedForHeading = HeadingOfMainCamera();
    const auto framing = LevelFraming::Of(
        mData.Cells(), {mFramedForHeading, mFramedForScreen, manager.mDistZoomFactor, manager.mOrthoZoomFactor});
    if (!mLevelCenterTransform && mLevelTransform)
        mLevelCenterTransform = &SceneObject::Create("Center", &mLevelTransform->GetObject()).GetTransform();
    if (mLevelCenterTransform)
        mLevelCenterTransform->SetLocalPosition(framing.center);
    mOptimalCameraDistance = framing.distance;
    mOptimalCameraOrthoSize = framing.orthoSize;
}

bool Level::IsFramedForAnotherView() const {
    const Vec3 heading = HeadingOfMainCamera();
    if (Screen::Size() != mFramedForScreen)
        return true;
    // A zero heading has no direction to normalise, so no turn can be measured and the framing
    // stands.
    if (heading == Vec3{} || mFramedForHeading == Vec3{})
        return false;
    const float cosine = glm::dot(Normalized(heading), Normalized(mFramedForHeading));
    // The cosine shrinks as the angle grows. One degree gives about 0.99985, so a smaller value
    // means a larger turn.
    return cosine < std::cos(glm::radians(REFRAMING_TURN));
}

void Level::AppearFromSpawn() {
    ForEachCell([](Cell& cell) { cell.Appear(cell.mDistanceFromSpawn * sDistanceFromSpawnAppearRatio); });
    for (const auto& pickup : mCollectibles)
        ShowCollectible(*pickup);
    for (const auto& item : mEnvironmentItems)
        item->Appear(item->mDistanceFromSpawn * sDistanceFromSpawnAppearRatio);
    BatterySaverManager::SetHighFps(1.5f);
}

void Level::ShowCollectible(Collectible& pickup) {
    const Cell* cell = GetCell(pickup.mPos);
    if (!cell) {
        pickup.Appear(0);
        return;
    }
    if (const PropertyDisplayLinker* view = cell->mPropertyDisplayLinker; view && view->mCollectibleParent)
        pickup.SetCustomParent(*view->mCollectibleParent);
    // With the usual settings, a pickup on a cell 4 units from the spawn appears at 0.15 + 0.4 =
    // 0.55 seconds. One without a cell has appeared at once, above.
    pickup.Appear(sCollectibleAppearDelay + cell->mDistanceFromSpawn * sDistanceFromSpawnAppearRatio);
}

void Level::Unload(bool destroy, bool exitFallToo, float delayMultiplicatror) {
    if (mCells.empty())
        return;
    const auto delayAt = [this](float distanceFromExit) {
        // Turns distance into waiting time: if the farthest cell is 12 units away, it gets 0, one
        // at 2 units gets 1 second and the exit 1.2.
        return (mMaxDistanceFromExit - distanceFromExit) * sDistanceFromExitDissapearRatio;
    };

    ForEachCell([&](Cell& cell) {
        // The exit can stay behind for the player to stand on. If it does not fall but the level
        // is being destroyed, it disappears without a delay.
        const bool isExit = &cell == mExitCell;
        if ((!isExit || exitFallToo) && cell.exist())
            cell.Fall(delayAt(cell.mDistanceFromExit) * delayMultiplicatror);
        else if (isExit && destroy)
            cell.Dissapear();
        cell.Unload();
    });
    for (Collectible* pickup : mCollectibles)
        if (pickup && !pickup->catched())
            pickup->Dissapear(0);
    for (EnvironmentItem* item : mEnvironmentItems)
        if (item)
            item->Dissapear(delayAt(item->mDistanceFromExit));

    // delayAt(0) is the longest wait the helper gives. With a farthest distance of 12 the root
    // goes after 1.2 + 2 = 3.2 seconds.
    if (destroy)
        Destroy(delayAt(0) + SECONDS_TO_FALL_OUT_OF_SIGHT);
    mUnloaded = true;
}

void Level::Destroy(float delay) {
    if (delay == 0 && mLevelTransform)
        mLevelTransform->GetObject().Destroy();
    else if (LevelManager* manager = LevelManager::instance())
        manager->StartRoutine(DestroyAfter(mLevelTransform, delay));
}
