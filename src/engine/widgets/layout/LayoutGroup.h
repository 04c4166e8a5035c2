#pragma once

#include "engine/math/Align.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/Widget.h"

/// Places the active children of its object, except the loose ones. In a file: "padding", "align".
class LayoutGroup : public Widget {
public:
    void Describe(Fields& fields) override;

protected:
    /// Good until the next call.
    const std::vector<UiRect*>& Members();

    /// Where a block of this size goes: inside the padding, aligned.
    Rect BlockOf(Vec2 size) const;
    Rect Inner() const { return mPadding.Inside(GetRect().FittedRect()); }

    Insets mPadding;
    Align mAlign = Align::Center;

private:
    std::vector<UiRect*> mMembers;
};

/// One row or column. Children keep their own size, but those with a "flex" share the room that is left, and with
/// "stretch" all are as thick as the group. In a file also: "spacing".
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return mSpacing; }
    void SetSpacing(float spacing);  ///< Below 0 the children overlap.

    void Describe(Fields& fields) override;
    std::optional<Vec2> PreferredSize(float width) override;
    void Arrange() override;

protected:
    explicit LineLayout(int axis) : mAlong(axis), mAcross(1 - axis) {}

private:
    /// The length of the line without its flexible children, and the thickness of the thickest.
    Vec2 RigidSize(const std::vector<UiRect*>& members) const;

    const int mAlong, mAcross;
    float mSpacing = 0;
    bool mStretch = false;
};

/// From left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// From top to bottom.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Rows of equal cells, read like text. In a file also: "cell", "spacing", "columns".
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    std::optional<Vec2> PreferredSize(float width) override;
    void Arrange() override;

private:
    int ColumnsIn(float width) const;
    Vec2 SizeOf(int cells, int columns) const;

    Vec2 mCell{100, 100};
    Vec2 mSpacing{};
    int mColumns = 0;  // 0: as many as fit
};
