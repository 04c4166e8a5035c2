/*
 * Turns a pointer position into a value and the value into anchors. Pointer events reach SetValue
 * through MoveTo, and SetValueQuietly alone limits the value and places the handle and fill.
 */
#include "engine/widgets/controls/Slider.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Field("min", mMin);
    fields.Field("max", mMax);
    fields.Field("value", mValue);
    fields.Field("wholeNumbers", mWholeNumbers);
    fields.Field("onChanged", mChanged);
    fields.Field("handle", mHandle);
    fields.Field("fill", mFill);
}

void Slider::SetValue(float value) {
    const float before = mValue;
    SetValueQuietly(value);
    // Compared after limiting, so pushing on past an end sends nothing.
    if (mValue != before)
        mChanged.Send(mValue);
}

void Slider::SetValueQuietly(float value) {
    // With this nesting mMin wins if the limits are crossed.
    mValue = std::max(mMin, std::min(mWholeNumbers ? std::round(value) : value, mMax));
    const float share = InverseLerp(mMin, mMax, mValue);
    if (mHandle)
        mHandle->SetAnchors({share, 0.5f}, {share, 0.5f});
    if (mFill)
        mFill->SetAnchors(mFill->AnchorMin(), {share, mFill->AnchorMax().y});
}

void Slider::MoveTo(Vec2 screenPoint) {
    if (!TakesInput())
        return;
    SceneObject* trackObject = mHandle ? mHandle->GetObject().Parent() : nullptr;
    // The handle's parent is the track, so the pointer is measured along the span the handle
    // travels.
    const Rect track = (trackObject ? UiRect::Of(*trackObject) : GetRect()).ScreenRect();
    SetValue(Lerp(mMin, mMax, InverseLerp(track.min.x, track.max.x, screenPoint.x)));
}
