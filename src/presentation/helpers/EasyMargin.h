#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class UiRect;

/// Gives a rectangle one pair of anchors on a portrait screen and another on a landscape one.
class EasyMargin : public Component {
public:
    void Mesure();

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<UiRect> mRectTransform;
    Vec2 mHAnchorMin{0}, mHAnchorMax{1};  // Portrait.
    Vec2 mVAnchorMin{0}, mVAnchorMax{1};  // Landscape.
    Int2 mLastScreenSize{};
};
