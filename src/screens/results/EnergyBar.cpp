/*
 * Draws the energy gauge and its countdowns from the amount that UIResourcesValueManager reports
 * and the seconds that GameManager counts since the last consumption. OnFrame eases the fill and
 * refreshes the timers, while LostEnergyAnm clears mShouldUpdate to take the bar over for a while
 * and then hands it back. The last energy and seconds shown are remembered, so texts are written
 * again only on a change. EnergyImg rides at the end of the fill and swaps between an empty and a
 * filled sprite.
 */
#include "screens/results/EnergyBar.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/SetShown.h"
#include "ui/counters/UIResourcesValueManager.h"

REGISTER_COMPONENT(EnergyImg);
REGISTER_COMPONENT(EnergyBar);

namespace {

constexpr int FULL = GameManager::CONST_MAX_ENERGY;
constexpr int SECONDS_PER_POINT = GameManager::CONST_ENERGY_RENEWAL_DELAY_IN_SECONDS;

// Without the counter manager the gauge reads as full, so no countdown is shown.
int DisplayedEnergy() {
    return UIResourcesValueManager::sInstance ? UIResourcesValueManager::sInstance->EnergyAmount() : FULL;
}

// 125 gives "2:05" and 3600 gives "60:00", as there is no hours part. A wait that has run over is
// held at "0:00".
std::string Countdown(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void Write(std::initializer_list<Text*> texts, const std::string& content) {
    for (Text* text : texts)
        if (text)
            text->SetText(content);
}

}  // namespace

void EnergyImg::Describe(Fields& fields) {
    FIELD(mEnergyFilledSprite);
    FIELD(mEnergyEmptySprite);
    FIELD(mImg);
    FIELD(mHaloEffect);
}

UiRect& EnergyImg::rectTransform() const {
    return UiRect::Of(GetObject());
}

// The halo flares only on a change from empty to filled: mInit holds it back on the first display,
// mFilled on a rise such as 2 to 3.
void EnergyImg::SetFilled() {
    if (mInit && !mFilled && mHaloEffect)
        mHaloEffect->StartEffect(true);
    if (mImg)
        mImg->SetSprite(mEnergyFilledSprite);
    mFilled = mInit = true;
}

void EnergyImg::SetEmpty() {
    if (mImg)
        mImg->SetSprite(mEnergyEmptySprite);
    mFilled = false;
    mInit = true;
}

void EnergyBar::Describe(Fields& fields) {
    FIELD(mShowLostEnergy);
    FIELD(mEnergyLerpSpeed);
    FIELD(mEnergyPrefab);
    FIELD(mSeparator);
    FIELD(mBar);
    FIELD(mBarFill);
    FIELD(mImgPlus);
    FIELD(mLostEnergy);
    FIELD(mTimerText);
    FIELD(mTimerRichText);
    FIELD(mEnergyText);
    FIELD(mEnergyRichText);
    FIELD(mSecondaryTimerRichText);
    FIELD(mPlayerImg);
    FIELD(mSleepyImg);
}

void EnergyBar::OnEnable() {
    SetShown(mLostEnergy, false);
    mShouldUpdate = true;  // A loss that was showing ended with the object.
}

void EnergyBar::OnStart() {
    Init(FULL);
    if (mShouldUpdate)
        UpdateBar(true, DISPLAYED_ENERGY);
}

void EnergyBar::OnFrame() {
    if (!mShouldUpdate)
        return;
    UpdateBar(false, DISPLAYED_ENERGY);
    UpdateTimer();
    UpdateSecondaryTimer();
    SetImgPlusActive(DisplayedEnergy() < FULL - 1);
}

void EnergyBar::Init(int energyCount) {
    if (mSeparator && energyCount > 0)
        PlaceAlongBar(*mSeparator, 1 / static_cast<float>(energyCount));
}

void EnergyBar::PlaceAlongBar(UiRect& rect, float share) const {
    if (mBar)
        rect.SetAnchoredPosition({mBar->Size().x * share, rect.AnchoredPosition().y});
}

// Any negative override means the live amount. mPreviousEnergyCount starts at -1, so a first count
// of 0 still counts as a change and gets written.
void EnergyBar::UpdateBar(bool instant, int energyOverride) {
    const int energy = energyOverride < 0 ? DisplayedEnergy() : energyOverride;
    if (std::exchange(mPreviousEnergyCount, energy) != energy) {
        UpdateSprites(energy);
        UpdateEnergyCount(energy);
    }
    if (!mBarFill)
        return;
    // The elapsed part of the current wait counts as a fraction of a point: if FULL were 5, energy
    // 2 with half the wait gone would give (2 + 0.5) / 5 = 0.5.
    const float coming = static_cast<float>(GameManager::GetDeltaLastConsumeInSeconds()) / SECONDS_PER_POINT;
    const float target = Clamp01((static_cast<float>(energy) + coming) / FULL);
    // At speed 2.5 a frame of 0.02 s covers 0.05 of the remaining gap; the clamp keeps a frame
    // longer than 0.4 s from overshooting.
    mBarFill->SetFill(instant ? target
                              : std::lerp(mBarFill->Fill(), target, Clamp01(Time::Delta() * mEnergyLerpSpeed)));
    if (mEnergyPrefab)
        PlaceAlongBar(mEnergyPrefab->rectTransform(), mBarFill->Fill());
}

void EnergyBar::UpdateSprites(int count) {
    if (mEnergyPrefab)
        count > 0 ? mEnergyPrefab->SetFilled() : mEnergyPrefab->SetEmpty();
    if (mPlayerImg && mSleepyImg) {
        SetShown(mPlayerImg, count > 0);
        SetShown(mSleepyImg, count <= 0);
    }
}

void EnergyBar::UpdateEnergyCount(int count) {
    Write({mEnergyText, mEnergyRichText}, std::to_string(count));
}

void EnergyBar::UpdateTimer() {
    const bool isEmpty = DisplayedEnergy() <= 0;
    SetTimerActive(isEmpty);
    const int64_t waited = GameManager::GetDeltaLastConsumeInSeconds();
    if (isEmpty && std::exchange(mLastDelta, waited) != waited)
        Write({mTimerText, mTimerRichText}, Countdown(SECONDS_PER_POINT - waited));
}

// Needs its own last value: at energy 0, UpdateTimer has just stored the same seconds in
// mLastDelta, and sharing that would suppress this text.
void EnergyBar::UpdateSecondaryTimer() {
    const int energy = DisplayedEnergy();
    SetSecondaryTimerActive(energy < FULL);
    const int64_t waited = GameManager::GetDeltaLastConsumeInSeconds();
    const int pointsAwaited = energy <= 0 ? 1 : FULL - energy;
    if (energy < FULL && std::exchange(mLastDeltaSecondary, waited) != waited)
        Write({mSecondaryTimerRichText}, Countdown(pointsAwaited * SECONDS_PER_POINT - waited));
}

void EnergyBar::SetTimerActive(bool active) {
    SetShown(mTimerText, active);
    SetShown(mTimerRichText, active);
}

void EnergyBar::SetSecondaryTimerActive(bool active) {
    SetShown(mSecondaryTimerRichText, active);
}

void EnergyBar::SetImgPlusActive(bool active) {
    SetShown(mImgPlus, active);
}

// An earlier hold is stopped first; left running, it would set mShouldUpdate while the new one
// still holds the bar.
void EnergyBar::LostEnergyAnm(float delay, int removeCount) {
    StopAllRoutines();
    StartRoutine(HoldThenSink(delay, removeCount));
}

Routine EnergyBar::HoldThenSink(float delay, int removeCount) {
    mShouldUpdate = false;
    for (; delay > 0; delay -= Time::Delta()) {
        // With 3 left after losing 1, the bar stays at 4 until the delay has run out; OnFrame then
        // finds 3 and lets the fill slide down.
        UpdateBar(true, std::clamp(DisplayedEnergy() + removeCount, 0, FULL));
        UpdateTimer();
        co_await EndOfFrame();
    }
    if (mShowLostEnergy)
        SetShown(mLostEnergy, true);
    mShouldUpdate = true;
}
