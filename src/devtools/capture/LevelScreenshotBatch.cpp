/*
 * Goes through the world's areas at raised speed, photographs the levels and builds a web page of
 * the pictures. OnStart sets the speed and starts DelayedLoadNext, which deals with one level and
 * then starts itself again. It loads the next level or, where there is none, the next area, waits
 * until the level is ready and captures it. The counters and the page's text are members, so they
 * carry over from one run to the next.
 */
#include "devtools/capture/LevelScreenshotBatch.h"

#include "devtools/capture/Screenshots.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Text.h"
#include "level/camera/CameraAutoZoom.h"
#include "level/camera/CameraFollow.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/world/WorldDataList.h"
#include "platform/Log.h"
#include "platform/Platform.h"

REGISTER_COMPONENT(LevelScreenshotBatch);

namespace {

constexpr float TIME_SCALE = 4;
constexpr float SECONDS_TO_SETTLE = 0.8f;

}  // namespace

std::filesystem::path LevelScreenshotBatch::Folder() {
    const Platform& platform = ThePlatform();
    // If the desktop folder is an absolute path, joining it this way replaces what stands to its
    // left.
    return platform.files.Folder() / platform.device.desktopFolder / "LevelBatch";
}

void LevelScreenshotBatch::Describe(Fields& fields) {
    FIELD(mLevelName);
    FIELD(mRegionName);
    FIELD(mId);
}

void LevelScreenshotBatch::OnStart() {
    // The routine uses the LevelManager without asking again, so the batch does not begin without
    // one.
    if (!LevelManager::instance())
        return;
    Time::SetScale(TIME_SCALE);
    Level::SetInstantAppear();
    if (CameraFollow::sInstance)
        CameraFollow::sInstance->SetSuperSpeed();
    if (CameraAutoZoom::sInstance)
        CameraAutoZoom::sInstance->SetSuperSpeed();
    StartRoutine(DelayedLoadNext(0, SECONDS_TO_SETTLE, true));
}

Routine LevelScreenshotBatch::DelayedLoadNext(float timeWaitBefore, float timeWaitAfter, bool firstLoad) {
    co_await Seconds(timeWaitBefore);
    // Raised before loading because LoadArea sets it back to 0: the first picture of an area is
    // 000, the next 001.
    ++mCurLevelId;
    if (firstLoad) {
        co_await Seconds(1);
        if (const auto level = LevelManager::currentLevel())
            level->Destroy(0);
    }
    // The first run asks for no next level, so it falls through to LoadArea with area 0. In later
    // runs a refusal means that the area is finished, and the area's number goes up by one.
    const bool goesOn = !firstLoad && LevelManager::instance()->LoadNextLevel(true, true, false);
    mCurAreaId += !firstLoad && !goesOn;
    // LoadArea is called only when there was no next level. The first number that loads nothing
    // ends the batch, so areas are reached only while their numbers run on from 0 without a gap.
    if (!goesOn && !LoadArea()) {
        // The closing tags may be added only here, since each capture appends to the same text.
        mVisualisatorStr += mVisualisatorStrClose;
        SaveHtml();
        co_return;
    }
    ShowNames();
    // A capture before this point could show a level that is still being built.
    while (!LevelManager::ReadyLevel())
        co_await NextFrame();
    co_await Seconds(timeWaitAfter);
    CaptureScreen();
    StartRoutine(DelayedLoadNext(timeWaitBefore, timeWaitAfter, false));
}

// Opens the first level of the area's starting region, from which LoadNextLevel then goes on.
// Answers false if the area or its region is missing, or if the load fails.
bool LevelScreenshotBatch::LoadArea() {
    const AreaDefData* area = WorldDataList::Packaged().GetAreaDefByIdNumber(mCurAreaId);
    RegionDefData* region = area ? area->mRegionStart : nullptr;
    if (!region)
        return false;
    Log::Info("Area load : {}    region : {}    regionLvlsCount : {}", area->mDisplayName, region->mDisplayName,
              region->mLevels.size());
    const bool loaded = LevelManager::instance()->DebugLoadLevel(region->FirstLevel());
    Log::Info("load success ? {}", loaded);
    mCurLevelId = 0;
    return loaded;
}

void LevelScreenshotBatch::ShowNames() const {
    const LevelDefData* level = LevelManager::currentLevelDefData();
    if (mLevelName)
        mLevelName->SetText(level ? level->mFileName : "unknown");
    if (mRegionName)
        mRegionName->SetText(level ? level->Folder() : "unknown");
    if (mId)
        mId->SetText(level ? std::to_string(level->mLinearLevelNumber) : "unknown");
}

void LevelScreenshotBatch::CaptureScreen() {
    const LevelDefData* level = LevelManager::currentLevelDefData();
    if (!level)
        return;
    // Level 4 of an area, in folder "Cave" with file name "12", gives 004-Cave-12.png.
    const std::string name = fmt::format("{:03}-{}-{}.png", mCurLevelId, level->Folder(), level->mFileName);
    try {
        SaveScreenshot(Folder(), name);
        Log::Info("Screenshot saved at : {}", (Folder() / name).string());
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
    // The exchange stores the new folder and answers the old one. A change breaks the line, so the
    // levels of one folder stand in one row, which the page's style keeps from wrapping.
    if (std::exchange(mPreviousRegionName, level->Folder()) != level->Folder())
        mVisualisatorStr += "<br/>\n";
    // The bare file name is enough, because the page is written into the same folder as the
    // pictures.
    mVisualisatorStr += fmt::format("<img src=\"{}\">\n", name);
}

void LevelScreenshotBatch::SaveHtml() const {
    try {
        Files(Folder()).WriteText("index.html", mVisualisatorStr);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}
