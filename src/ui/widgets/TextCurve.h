#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class TextDisplay;
struct PlacedGlyph;
struct Rect;

/// Bends the text on its object along a curve, a few frames after it can first be seen.
class TextCurve : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    void Bend();
    void Bend(PlacedGlyph& glyph, const Rect& extent) const;

    Ref<CanvasGroup> mCanvasAssociated;
    Curve mVertexCurve;  // from the text's left end at 0 to its right end at 1
    float mCurveScale = 1;
    int mInitFrameDelay = 5;
    bool mResetOnEnable = true;

    TextDisplay* m_TextComponent = nullptr;  // on the same object
    int mCurInitDelay = 0;
    bool mInit = false;
    int mSeenLayout = 0;
};
