/*
 * Places a piece of scenery from its data and plays its animations for coming and going. A call
 * with a delay starts a routine that waits and then calls the same method with 0, which plays the
 * animation.
 */
#include "level/scenery/EnvironmentItem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "level/format/EnvironmentItemData.h"

REGISTER_COMPONENT(EnvironmentItem);

void EnvironmentItem::Init(const EnvironmentItemData& data) {
    GetTransform().SetLocalPosition(data.mPos);
    GetTransform().SetLocalEulerAngles(data.mRot);
    GetTransform().SetLocalScale(data.mScale);
}

void EnvironmentItem::Appear(float delay) {
    // Keeps the delay of the first call for AppearWithBaseDelay to repeat. The routine's own call
    // with 0 comes later and so doesn't replace it.
    if (!mBaseAppearDelay)
        mBaseAppearDelay = delay;
    if (delay == 0)
        PlayAnim("Appear");
    else
        StartRoutine(AppearDelayed(delay));
}

void EnvironmentItem::Dissapear(float delay) {
    if (delay != 0) {
        StartRoutine(DisapearDelayed(delay));
        return;
    }
    StopAllRoutines();  // It may still be waiting to appear, and would be left standing on the water.
    PlayAnim("Dissapear");
}

void EnvironmentItem::PlayAnim(std::string_view anm) {
    if (auto* animator = GetComponent<Animator>())
        animator->Play(anm);
}

Routine EnvironmentItem::AppearDelayed(float delay) {
    co_await Seconds(delay);
    Appear(0);
}

Routine EnvironmentItem::DisapearDelayed(float delay) {
    co_await Seconds(delay);
    Dissapear(0);
}
