/*
 * Holds the press state of a control and derives its look from it. Pointer down and up set the
 * held flag and the release time; `Depth` turns these into one number, and `HandDown` turns that
 * into squeeze and shade for the control and everything under it. Clicks take a separate path
 * through `Click`.
 */
#include "engine/widgets/controls/Control.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/Widgets.h"

namespace {

constexpr float HELD_SHADE = 0.07f;
constexpr float SPRING_TIME = 0.32f;  // seconds
constexpr float SPRING_SWINGS = 1.25f;

}  // namespace

void Control::Describe(Fields& fields) {
    fields.Field("interactable", mInteractable);
    fields.Field("give", mGive);
    OPERATION_WITH(bool, SetInteractable);
    OPERATION(Click);
}

bool Control::TakesInput() const {
    return mInteractable && IsActiveAndEnabled() && Widgets::InheritedBy(GetObject()).interactable;
}

void Control::Click() {
    if (!TakesInput())
        return;
    mUsed.Send();
    Act();
}

void Control::OnDisable() {
    mIsHeld = false;
}

void Control::OnPointerDown(const PointerEvent&) {
    mIsHeld = mInteractable;
}

void Control::OnPointerUp(const PointerEvent&) {
    // A release without a hold, as after being disabled in between, starts no spring.
    if (std::exchange(mIsHeld, false))
        mReleaseTime = Time::UnscaledNow();
}

float Control::Depth() const {
    if (mIsHeld || !mReleaseTime)
        return mIsHeld ? 1 : 0;
    const float t = Progress(static_cast<float>(Time::UnscaledNow() - *mReleaseTime), SPRING_TIME);
    // A fading cosine. At t = 0.4 the cosine is -1 and the depth 0.6 * 0.6 * -1 = -0.36, so the
    // control swells a little beyond its size.
    return (1 - t) * (1 - t) * std::cos(2 * PI * SPRING_SWINGS * t);
}

void Control::HandDown(Inherited& inherited) const {
    if (mGive == 0)
        return;
    if (!mInteractable)
        inherited.grey = 1;
    if (const float depth = Depth(); depth != 0) {
        const Vec3 centre = GetTransform().TransformPoint({GetRect().FittedRect().Center(), 0});
        const Mat4 atCentre = glm::translate(inherited.squeeze, centre);
        // Scaling between the two translations keeps the centre in place. Held, with a give of
        // 0.07, it is drawn at 0.93.
        inherited.squeeze = glm::translate(glm::scale(atCentre, Vec3{1 - mGive * depth}), -centre);
        inherited.shade = std::max(inherited.shade, HELD_SHADE * depth);
    }
}
