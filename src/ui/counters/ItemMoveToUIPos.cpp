/*
 * Flies an icon to a point and lets it vanish there. MoveTo notes the start and the time, OnFrame
 * places the icon along the arc, and on arrival Disappear starts the end effects, the fade, the
 * counters' update and the delayed destruction.
 */
#include "ui/counters/ItemMoveToUIPos.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/graphics/Image.h"
#include "presentation/tweens/TransformEffects.h"
#include "ui/counters/UIResourcesValueManager.h"
#include "ui/widgets/GroupFader.h"

REGISTER_COMPONENT(ItemMoveToUIPos);

namespace {

constexpr float DESTROY_MARGIN = 0.1f;  // seconds after the fade

/// Turns about the origin while the distance from it changes evenly.
Vec3 AlongArc(Vec3 from, Vec3 to, float t) {
    // A zero vector has no direction to turn from, so the path is then straight. At the end Lerp
    // gives the target itself, without the rounding of a rotation.
    if (t >= 1 || Normalized(from) == Vec3{} || Normalized(to) == Vec3{})
        return Lerp(from, to, t);
    // From (100, 0, 0) to (0, 200, 0), t = 0.5 turns by 45 degrees at a distance of 150.
    const Quat turn = Slerp(NO_ROTATION, Quat(Normalized(from), Normalized(to)), t);
    return turn * Normalized(from) * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void ItemMoveToUIPos::Describe(Fields& fields) {
    FIELD(mMoveDuration);
    FIELD(mEaseMethod);
    FIELD(mStartScaler);
    FIELD(mEndEffects);
    FIELD(mGroupFader);
    FIELD(mDisappearDuration);
    FIELD(mDiseappearAtEnd);
    FIELD(mUpdateResourceUiAtEnd);
    FIELD(mIcon);
    OPERATION(SelfDestroy);
}

UiRect& ItemMoveToUIPos::RectTransform() const {
    return UiRect::Of(GetObject());
}

std::shared_ptr<Sprite> ItemMoveToUIPos::Icon() const {
    return mIcon ? mIcon->GetSprite() : nullptr;
}

void ItemMoveToUIPos::SetIcon(std::shared_ptr<Sprite> icon) {
    if (mIcon)
        mIcon->SetSprite(std::move(icon));
}

void ItemMoveToUIPos::MoveTo(Vec3 dest) {
    mDest = dest;
    // Taken from where the icon is now, so a call during a flight redirects it from there with the
    // full duration.
    mStartPos = GetTransform().Position();
    mStartTime = Time::Now();
    for (Morvane::EasyEffectBase* effect : mEndEffects) {
        if (effect)
            effect->StopEffect(true);
    }
    GetTransform().SetLocalScale(Vec3{1});
    if (mStartScaler)
        mStartScaler->StartEffect(false);
    mMove = true;
}

void ItemMoveToUIPos::OnFrame() {
    if (!mMove)
        return;
    const float ratio = Progress(Time::Since(mStartTime), mMoveDuration);
    // Set to 1 when the time is up, whatever the curve gives there, since the flight ends only
    // once this reaches 1.
    const float eased = ratio < 1 ? EasingEquations::Shape(mEaseMethod, ratio) : 1;
    GetTransform().SetPosition(AlongArc(mStartPos, mDest, eased));
    mMove = eased < 1;
    if (!mMove && mDiseappearAtEnd)
        Disappear();
}

void ItemMoveToUIPos::Disappear() {
    for (Morvane::EasyEffectBase* effect : mEndEffects) {
        if (!effect)
            continue;
        // One iteration fills the fade: 0.5 seconds give 2 a second. A duration of zero gives 0
        // instead of a division by zero.
        effect->mIterationsPerSecond = mDisappearDuration > 0 ? 1 / mDisappearDuration : 0;
        effect->StartEffect(true);
    }
    if (mGroupFader) {
        mGroupFader->mFadeDuration = mDisappearDuration;
        mGroupFader->FadeOut();
    }
    StartRoutine(DestroyAfter(mDisappearDuration + DESTROY_MARGIN));
    // Asked for on arrival, without waiting for the fade. An icon that does not disappear at its
    // end never gets here.
    if (mUpdateResourceUiAtEnd)
        UIResourcesValueManager::AskForValuesUpdate(false);
}

Routine ItemMoveToUIPos::DestroyAfter(float delay) {
    co_await Seconds(delay);
    SelfDestroy();
}

void ItemMoveToUIPos::SelfDestroy() {
    GetObject().Destroy();
}
