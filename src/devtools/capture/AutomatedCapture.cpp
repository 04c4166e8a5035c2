/*
 * Runs the capture of one level as a timed routine: it lets the level settle, hides the player,
 * takes the picture, brings the player back and skips the level. The pauses let frames pass, so
 * what one step changes can be drawn before the next begins.
 */
#include "devtools/capture/AutomatedCapture.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "devtools/capture/Screenshots.h"
#include "engine/scene/SceneObject.h"
#include "level/flow/LevelManager.h"
#include "level/player/Player.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

constexpr float SECONDS_TO_SETTLE = 5;
constexpr float SECONDS_BETWEEN_STEPS = 1;

// Its shadow goes with it.
void ShowPlayer(bool shown) {
    if (Player::sInstance)
        Player::sInstance->GetObject().SetActive(shown);
}

void Photograph(const std::string& levelName) {
    const Platform& platform = ThePlatform();
    const std::filesystem::path folder = platform.files.Folder() / platform.configuration.Text("captureFolder");
    // The name is padded on the left to three characters: area 2 with level "7" gives
    // area_2_lvl_007.png.
    const std::string file =
        fmt::format("area_{}_lvl_{:0>3}.png", GameManager::GetUserdata()->mCurrentAreaId, levelName);
    Log::Info("capturing screenshot: {}", (folder / file).string());
    try {
        SaveScreenshot(folder, file);
    } catch (const FileError& error) {
        // Only logged, so a failed picture does not keep the routine from skipping to the next
        // level.
        Log::Error("{}", error.what());
    }
}

}  // namespace

// The name is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine CaptureLevelAndSkip(std::string levelName) {
    co_await Seconds(SECONDS_TO_SETTLE);
    ShowPlayer(false);
    co_await Seconds(SECONDS_BETWEEN_STEPS);
    Photograph(levelName);
    co_await Seconds(SECONDS_BETWEEN_STEPS);
    ShowPlayer(true);
    co_await Seconds(SECONDS_BETWEEN_STEPS);
    LevelManager::instance()->SkipLevel(false, false);
}
