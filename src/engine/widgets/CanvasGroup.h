#pragma once

#include "engine/widgets/Widget.h"

/// Fades an object with everything under it, and decides whether they take input. In a file: "alpha", "interactable",
/// "blocksPointer".
class CanvasGroup final : public Widget {
public:
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }

    /// When false the controls do not answer, but still catch the pointer and look the same.
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }

    /// When false the pointer goes through to what lies behind. Alpha has no say in this.
    bool BlocksPointer() const { return mBlocksPointer; }
    void SetBlocksPointer(bool blocks) { mBlocksPointer = blocks; }

    void Describe(Fields& fields) override;
    void HandDown(Inherited& inherited) const override;

private:
    float mAlpha = 1;
    bool mInteractable = true;
    bool mBlocksPointer = true;
};
