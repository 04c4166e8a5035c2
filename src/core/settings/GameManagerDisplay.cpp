// Quality presets, and the looks that the screens share.
#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "presentation/screen/BatterySaverManager.h"

namespace {

using EQuality = GameManager::EQuality;
using Resolution = GameManager::EScreenResolltion;

// A level is a power of two: levels 1, 2 and 3 stand for 2, 4 and 8 samples.
constexpr int HIGHEST_ANTI_ALIASING = 3;

// Screen widths, in pixels.
constexpr int NARROW = 720;
constexpr int MIDDLING = 960;
constexpr int FLOOR_FOR_WIDE = 900;

// The defaults are the preset for high quality; the other presets name only what departs from
// them.
struct Preset {
    Resolution resolution = Resolution::eHigh;
    int minWidth = NARROW;
    int antiAliasing = 1;
};

Preset PresetFor(EQuality quality, float screenWidth) {
    if (quality == EQuality::eHigh)
        return {};
    // Narrow screens keep the default resolution level and give up only anti-aliasing.
    if (screenWidth <= NARROW)
        return {.antiAliasing = 0};
    if (quality == EQuality::eLow)
        return {Resolution::eMediumLow};
    // A medium preset on a screen 960 wide may go down to 720 pixels, on one 1080 wide only to
    // 900.
    return {Resolution::eMediumHigh, screenWidth <= MIDDLING ? NARROW : FLOOR_FOR_WIDE};
}

EQuality QualityFor(int processorMhz, int screenWidth) {
    constexpr struct {
        int mostMhz;
        int leastWidth;
        EQuality quality;
    } SLOW_DEVICES[] = {{1000, 720, EQuality::eLow},
                        {1000, 480, EQuality::eMedium},
                        {1400, 1080, EQuality::eLow},
                        {1400, 720, EQuality::eMedium},
                        {1600, 1080, EQuality::eMedium}};
    // The first matching row wins, so for one clock speed the wider screens must come first. At
    // 1200 MHz, a width of 1080 gives low and 800 gives medium; at 1700 MHz no row matches. A
    // clock speed of 0 or less matches none either and ends up as high.
    for (const auto& [mostMhz, leastWidth, quality] : SLOW_DEVICES)
        if (processorMhz > 0 && processorMhz <= mostMhz && screenWidth >= leastWidth)
            return quality;
    return EQuality::eHigh;
}

int RoundHalfToEven(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace

bool GameManager::SetQuality(EQuality quality) {
    if (std::exchange(mCurrentQuality, quality) == quality)
        return false;
    // A value outside the presets, which a stored number can be, is remembered but leaves
    // resolution and anti-aliasing alone. The test relies on eHigh being the lowest preset value
    // and eLow the highest.
    if (quality >= EQuality::eHigh && quality <= EQuality::eLow) {
        const Preset preset = PresetFor(quality, mScreenSizeWidth);
        SetScreenResolution(preset.resolution, preset.minWidth);
        SetScreenAntiAliasing(preset.antiAliasing, false);
    }
    BatterySaverManager::Setup();
    return true;
}

void GameManager::SetAutomaticQuality() {
    SetQuality(QualityFor(ThePlatform().device.processorMhz, Screen::Width()));
}

// Only a change of level sets the scale; the same level with another minWidth does nothing.
void GameManager::SetScreenResolution(EScreenResolltion level, int minWidth) {
    if (std::exchange(mCurrentScreenResolution, level) != level)
        Rendering::SetResolutionScale(static_cast<float>(GetWidthHeight(level, minWidth).x) / mScreenSizeWidth);
}

Int2 GameManager::GetWidthHeight(EScreenResolltion level, int minWidth) const {
    float divider = GetScreenResolutionDivider(level);
    // Width and height share one divider, which keeps the proportions. For 1080 x 1920 with
    // divider 1.5 and a minimum of 900, the width would be 720, so the divider becomes 1.2 and the
    // result 900 x 1600.
    if (RoundHalfToEven(mScreenSizeWidth / divider) < minWidth)
        divider = mScreenSizeWidth / static_cast<float>(minWidth);
    return {RoundHalfToEven(mScreenSizeWidth / divider), RoundHalfToEven(mScreenSizeHeight / divider)};
}

float GameManager::GetScreenResolutionDivider(EScreenResolltion level) {
    constexpr std::array DIVIDERS{1.f, 1.2f, 1.5f, 1.8f, 2.f};
    // A negative level turns into a huge index, so the one comparison below covers both ends;
    // anything outside the table means full size.
    const auto index = static_cast<size_t>(level);
    return index < DIVIDERS.size() ? DIVIDERS[index] : 1;
}

// The inverse of SetScreenAntiAliasing: 4 samples answer level 2, and a count that matches no
// level answers 0.
int GameManager::DeviceAntiAliasing() {
    for (int level = 1; level <= HIGHEST_ANTI_ALIASING; ++level)
        if (Rendering::Samples() == 1 << level)
            return level;
    return 0;
}

// `force` sends the sample count even when the level is unchanged. Level 0 is sent as 0 samples,
// not as 1 << 0.
void GameManager::SetScreenAntiAliasing(int level, bool force) {
    level = std::clamp(level, 0, HIGHEST_ANTI_ALIASING);
    if (std::exchange(mCurrentScreenAntiAliasing, level) != level || force)
        Rendering::SetSamples(level > 0 ? 1 << level : 0);
}

void GameManager::SetFPSDisplayEnable(bool shown) {
    _mDisplayFPS = shown;
    if (mCurrentFPSDisplay)
        mCurrentFPSDisplay->GetObject().SetActive(shown);
}

const DisplayUILevel_Themed* GameManager::GetUILevelThemed(std::string_view themeName) {
    // An object that is created before the manager may ask already.
    const GameManager* manager = sInstance ? sInstance.Get() : Scenes::FindFirst<GameManager>(SceneObject::Search::All);
    if (!manager || manager->mLevelUIThemed.empty())
        return nullptr;
    const auto& themes = manager->mLevelUIThemed;
    const auto found = std::ranges::find(themes, themeName, &DisplayUILevel_Themed::mThemeName);
    // An unknown name falls back to the first theme. The pointer leads into the manager's own
    // list, so it is good only while that list stays unchanged.
    return found != themes.end() ? &*found : &themes.front();
}

const DisplayUILevel_Themed* GameManager::GetDefaultUILevelThemed() {
    // An empty name finds a theme without a name if there is one, and otherwise the first.
    return GetUILevelThemed({});
}

std::shared_ptr<Sprite> GameManager::GetMedalSprite(MedalType type, bool active) {
    // Unlike the theme lookup, this does not search the scenes for a manager that is not yet set.
    if (!sInstance)
        return nullptr;
    switch (type) {
        case MedalType::eTimer: return active ? sInstance->mMedalTimer_Sprt : sInstance->mMedalTimerGrey_Sprt;
        case MedalType::eStar: return active ? sInstance->mMedalStar_Sprt : sInstance->mMedalStarGrey_Sprt;
        default: return active ? sInstance->mMedalKey_Sprt : sInstance->mMedalKeyGrey_Sprt;
    }
}
