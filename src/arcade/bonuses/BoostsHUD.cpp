/*
 * Shows an icon for each bonus selected for the run and fades it out once the bonus is used.
 * InitIcons sets up the row from the run's manager, and ConsumeBoost starts a fade and a sound for
 * each kind.
 */
#include "arcade/bonuses/BoostsHUD.h"

#include "arcade/run/InfiniteMode.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/UiRect.h"
#include "presentation/audio/AudioManager.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(BoostsHUD);

namespace {

using enum eArcadeBonus;

// By eArcadeBonus.
constexpr const char* SOUNDS[] = {"arcade_bonustime_freeze", "arcade_bonus_shield", "arcade_bonus_time_refill"};

}  // namespace

void BoostsHUD::Describe(Fields& fields) {
    FIELD(mShieldGroup);
    FIELD(mFreezeGroup);
    FIELD(mRefillGroup);
    FIELD(mDefaultWidth);
    FIELD(mDefaultHeight);
    FIELD(mFadeOutSpeed);
}

CanvasGroup* BoostsHUD::IconOf(eArcadeBonus kind) const {
    // The order must follow eArcadeBonus, since the kind is the index.
    return std::array{mFreezeGroup, mShieldGroup, mRefillGroup}[static_cast<size_t>(kind)];
}

void BoostsHUD::InitIcons() {
    if (!InfiniteMode::sInstance)
        return;
    // A fade still running from before would go on shrinking an icon that is drawn at full size
    // below.
    StopAllRoutines();
    const std::vector<eArcadeBonus> selected = InfiniteMode::sInstance->mBonusesManager.GetSelectedBonuses();
    for (const eArcadeBonus kind : {TIME_BREAK, MULTIPLIER_SHIELD, TIMER_REFILL}) {
        if (CanvasGroup* icon = IconOf(kind)) {
            Draw(*icon, 1);
            SetShown(icon, std::ranges::count(selected, kind) > 0);
        }
    }
}

void BoostsHUD::ConsumeBoost(const std::vector<eArcadeBonus>& consumed) {
    for (const eArcadeBonus kind : consumed) {
        StartRoutine(FadeOut(IconOf(kind)));
        AudioManager::PlaySound(SOUNDS[static_cast<size_t>(kind)]);
    }
}

void BoostsHUD::Draw(CanvasGroup& icon, float share) const {
    icon.SetAlpha(share);
    UiRect::Of(icon.GetObject()).SetSize(Vec2(mDefaultWidth, mDefaultHeight) * share);
}

// Alpha and size shrink together: at a speed of 4 the icon is gone after a quarter of a second.
// The clamp makes the last drawn share exactly 0. The group is tested after each wait, as it may
// be missing or gone by then.
Routine BoostsHUD::FadeOut(Ref<CanvasGroup> group) {
    for (float alpha = 1; alpha > 0;) {
        co_await EndOfFrame();
        alpha = std::max(0.f, alpha - mFadeOutSpeed * Time::Delta());
        if (group)
            Draw(*group, alpha);
    }
}
