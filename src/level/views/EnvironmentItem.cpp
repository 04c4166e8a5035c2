/*
 * Places a scenery item and plays its animator states, at once or after a delay; a new request
 * cancels the one still waiting.
 */
#include "level/views/EnvironmentItem.h"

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
    // Kept from the first call only. A first delay of 0 counts too, as the optional then holds a
    // value.
    if (!mBaseAppearDelay)
        mBaseAppearDelay = delay;
    PlayAfter("Appear", delay);
}

void EnvironmentItem::PlayAnim(std::string_view anm) {
    if (auto* animator = GetComponent<Animator>())
        animator->Play(anm);
}

void EnvironmentItem::PlayAfter(const char* state, float delay) {
    StopAllRoutines();  // The latest wish wins.
    if (delay == 0)
        PlayAnim(state);
    else
        StartRoutine(PlayDelayed(state, delay));
}

// Only the pointer is kept across the wait, so the text must outlive it, as the literals passed
// here do.
Routine EnvironmentItem::PlayDelayed(const char* state, float delay) {
    co_await Seconds(delay);
    PlayAnim(state);
}
