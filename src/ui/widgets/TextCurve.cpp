/*
 * Waits some frames, then lifts and turns each glyph to follow a curve. mInit and mCurInitDelay
 * time the first bend; after that a layout count other than mSeenLayout shows that the text was
 * laid out anew, and it is bent again.
 */
#include "ui/widgets/TextCurve.h"

#include "engine/scene/Describe.h"
#include "engine/text/TextDisplay.h"
#include "engine/widgets/CanvasGroup.h"
#include "platform/Log.h"

REGISTER_COMPONENT(TextCurve);

namespace {

constexpr float TANGENT_STEP = 0.0001f;

}  // namespace

void TextCurve::Describe(Fields& fields) {
    FIELD(mCanvasAssociated);
    FIELD(mVertexCurve);
    FIELD(mCurveScale);
    FIELD(mInitFrameDelay);
    FIELD(mResetOnEnable);
}

void TextCurve::OnCreate() {
    m_TextComponent = GetComponent<TextDisplay>();
}

void TextCurve::OnEnable() {
    if (!mResetOnEnable || !m_TextComponent)
        return;
    mInit = false;
    mCurInitDelay = mInitFrameDelay;
    mSeenLayout = m_TextComponent->LayoutCount();
}

void TextCurve::OnStart() {
    if (!m_TextComponent)
        return;
    mCurInitDelay = mInitFrameDelay;
    mSeenLayout = m_TextComponent->LayoutCount();
    if (mCurInitDelay <= 0)
        Bend();
}

void TextCurve::OnAfterFrame() {
    if (!m_TextComponent)
        return;
    // Tested before the countdown below, so a delay of 5 bends the text in the sixth call.
    const bool isDue = !mInit && mCurInitDelay == 0;
    mInit |= isDue;
    if (isDue || m_TextComponent->LayoutCount() != mSeenLayout)
        Bend();
    // The delay stands still while the canvas group is fully transparent.
    if (mCurInitDelay > 0 && !(mCanvasAssociated && mCanvasAssociated->Alpha() <= 0))
        --mCurInitDelay;
}

void TextCurve::OnDisable() {
    if (m_TextComponent)
        m_TextComponent->ResetLayout();
}

void TextCurve::Bend() {
    Log::Debug("wrap {}", m_TextComponent->GetText());
    // Bending moves the corners in place, so it has to start from a fresh layout or the bends
    // would add up.
    m_TextComponent->ResetLayout();
    TextLayout& layout = m_TextComponent->Layout();
    for (PlacedGlyph& glyph : layout.Glyphs())
        Bend(glyph, layout.Extent());
    // Read last, so that the layout made for this bend is not taken for a new one in the next
    // frame.
    mSeenLayout = m_TextComponent->LayoutCount();
}

void TextCurve::Bend(PlacedGlyph& glyph, const Rect& extent) const {
    const float middle = (glyph.corners[PlacedGlyph::BOTTOM_LEFT].x + glyph.corners[PlacedGlyph::BOTTOM_RIGHT].x) / 2;
    const float along = InverseLerp(extent.min.x, extent.max.x, middle);
    const float lift = mVertexCurve.Evaluate(along) * mCurveScale;
    // The slope is measured over a tiny step. In a text 200 units wide the step is 200 * 0.0001 =
    // 0.02 units, and a rise of 0.02 gives 45 degrees.
    const float rise = mVertexCurve.Evaluate(along + TANGENT_STEP) * mCurveScale - lift;
    const float angle = std::atan2(rise, extent.Size().x * TANGENT_STEP);

    // glm takes the values column by column, so a positive angle turns anticlockwise.
    const glm::mat2 turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
    const Vec2 foot{middle, glyph.baseline};
    for (Vec2& corner : glyph.corners)
        corner = foot + turn * (corner - foot) + Vec2{0, lift};
}
