/*
 * Declares the HUD row that shows a run's bonuses and fades them as they are used.
 */
#pragma once

#include <vector>

#include "arcade/bonuses/ArcadeBonus.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class UiRect;

/// The row of the bonuses that a run has left.
class BoostsHUD : public Component {
public:
    // Does nothing without a run; call it again when the selection changes.
    void InitIcons();
    // Each kind must be below COUNT, as it indexes icons and sounds.
    void ConsumeBoost(const std::vector<eArcadeBonus>& consumed);

    void Describe(Fields& fields) override;

private:
    CanvasGroup* IconOf(eArcadeBonus kind) const;
    void Draw(CanvasGroup& icon, float share) const;
    Routine FadeOut(Ref<CanvasGroup> group);

    Ref<CanvasGroup> mShieldGroup;
    Ref<CanvasGroup> mFreezeGroup;
    Ref<CanvasGroup> mRefillGroup;
    float mDefaultWidth = 90;
    float mDefaultHeight = 64;
    float mFadeOutSpeed = 4;  // Alpha a second.
};
