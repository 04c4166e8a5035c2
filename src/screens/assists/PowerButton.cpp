/*
 * Keeps the button in step with the player's current power and the item count by checking both
 * every frame. A press spends an item only if the power accepts it, and either way starts a spring
 * of the button's scale, which OnFrame plays out. Holding and releasing are passed on to the
 * power.
 */
#include "screens/assists/PowerButton.h"

#include "core/items/GameItemManager.h"
#include "engine/math/EasingEquations.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "level/player/CharacterPower.h"
#include "level/player/Player.h"
#include "presentation/audio/AudioManager.h"
#include "services/achievements/VantrelAchievements.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/SetShown.h"
#include "ui/tutorials/TutorialController.h"

REGISTER_COMPONENT(PowerButton);

namespace {

constexpr float PRESSED_SCALE = 0.25f;

CharacterPower* ThePower() {
    return Player::sInstance ? Player::sInstance->mCurrentPower.Get() : nullptr;
}

int ItemCount() {
    return GameItemManager::sInstance ? GameItemManager::sInstance->GetPowerResourceCount() : 0;
}

// ItemCount is 0 without an item manager, so true here means that both the power and the manager
// exist. Show and SpendItem rely on that and use them without a check of their own.
bool IsUsable() {
    return ThePower() && ItemCount() > 0;
}

}  // namespace

void PowerButton::Describe(Fields& fields) {
    FIELD(mUIRoot);
    FIELD(mImage);
    FIELD(mCount);
    FIELD(mDuration);
    OPERATION(ActivatePower);
    OPERATION_WITH(float, PowerLoading);
    OPERATION(PowerReleased);
}

void PowerButton::OnStart() {
    IsUsable() ? Show() : Hide();
    // The resting scale is read once, before a press can change it. Each spring multiplies this
    // value rather than the current scale, so repeated presses do not add up.
    if (mUIRoot)
        mStartScale = mUIRoot->GetTransform().LocalScale();
}

void PowerButton::OnFrame() {
    if (!IsUsable())
        Hide();
    else if (!mVisible || mShownCount != ItemCount())
        Show();

    if (!mUIRoot || !mClickStartTime)
        return;
    const float ratio = Progress(Time::Since(*mClickStartTime), mDuration);
    mUIRoot->GetTransform().SetLocalScale(mStartScale * EasingEquations::EaseOutElastic(PRESSED_SCALE, 1, ratio));
    if (ratio == 1)
        mClickStartTime.reset();
}

void PowerButton::Show() {
    mVisible = true;
    mShownCount = ItemCount();
    SetShown(mUIRoot, true);
    if (mCount)
        mCount->SetText(std::to_string(mShownCount));
    if (mImage)
        mImage->SetSprite(ThePower()->mIcon);
}

void PowerButton::Hide() {
    mVisible = false;
    SetShown(mUIRoot, false);
}

void PowerButton::ActivatePower() {
    TutorialController::EndSkipperTutorial();
    if (!IsUsable())
        return;
    if (ThePower()->ActivatePower(true))
        SpendItem();
    else
        AudioManager::PlaySound("Power_failed");
    mClickStartTime = Time::Now();
}

void PowerButton::SpendItem() {
    AudioManager::PlaySound("Power_used");
    // Spending the last item makes IsUsable false, and PowerLoading then passes nothing more on,
    // so the power is told of the release here.
    if (GameItemManager::sInstance->ModifyPowerResourceCount(-1, false) == 0) {
        PowerReleased();
        Hide();
    }
    VantrelAchievements::SetAchievement(VantrelAchievements::sAch_POWER_USED);
    AnalyticsHelper::PowerUsed(LevelManager::currentLevelDefData());
}

void PowerButton::PowerLoading(float timeRatio) {
    if (IsUsable())
        ThePower()->OnPowerLoading(timeRatio);
}

void PowerButton::PowerReleased() {
    // Asks only for a power and not for an item, so that a hold which spent the last item can
    // still be ended.
    if (CharacterPower* power = ThePower())
        power->OnPowerReleased();
}
