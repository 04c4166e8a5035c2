#pragma once

#include "engine/widgets/Widget.h"

/// Gives its rectangle the size that the text or the layout group on the same object wants.
/// In a file: "width" and "height" say which; "min" and "max" bound it.
class SizeFitter final : public Widget {
public:
    void Describe(Fields& fields) override;
    void Arrange() override;

private:
    std::optional<Vec2> ContentSize(float width) const;

    bool mWidth = false;
    bool mHeight = false;
    Vec2 mMin{};
    Vec2 mMax{1e6f};
};
