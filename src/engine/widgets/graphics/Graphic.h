#pragma once

#include "engine/math/Color.h"
#include "engine/widgets/Widget.h"

/// A widget that shows something in a colour.
class Graphic : public Widget {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// A file's "blocksPointer". A graphic that blocks does so over its whole rectangle, even when transparent.
    void SetBlocksPointer(bool blocks) { mBlocksPointer = blocks; }
    bool CatchesPointer() const override { return mBlocksPointer; }

protected:
    explicit Graphic(bool blocksPointer) : mBlocksPointer(blocksPointer) {}

    bool mBlocksPointer;
};
