/*
 * Measures and places the children of rows, columns and grids. Each layout gathers its members
 * afresh, works out the size of the whole block, has it aligned inside the padding, and then
 * places the members in it. Columns and grid rows count down from the block's top edge, because y
 * points up. The preferred size comes from the same calculation as the arranged block, plus the
 * padding.
 */
#include "engine/widgets/layout/LayoutGroup.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/Widgets.h"

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);

void LayoutGroup::Describe(Fields& fields) {
    fields.Field("padding", mPadding);
    fields.Field("align", mAlign);
}

const std::vector<UiRect*>& LayoutGroup::Members() {
    mMembers.clear();
    for (const auto& child : GetObject().Children()) {
        UiRect* rect = child->IsActive() && !child->IsBeingDestroyed() ? child->GetComponent<UiRect>() : nullptr;
        if (rect && !rect->IsLoose())
            mMembers.push_back(rect);
    }
    return mMembers;
}

Rect LayoutGroup::BlockOf(Vec2 size) const {
    const Rect inner = Inner();
    // A block larger than the inner room makes the difference negative, so it sticks out past the
    // padding rather than shrinking.
    const Vec2 min = inner.min + (inner.Size() - size) * PointOf(mAlign);
    return {min, min + size};
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    PROPERTY("spacing", Spacing, SetSpacing);
    fields.Field("stretch", mStretch);
}

void LineLayout::SetSpacing(float spacing) {
    mSpacing = spacing;
    Widgets::InvalidateLayout();
}

Vec2 LineLayout::RigidSize(const std::vector<UiRect*>& members) const {
    Vec2 size{};
    for (UiRect* member : members) {
        const Vec2 own = member->Size();
        // A flexible member adds no length but keeps its spacing: three members of 50 with a
        // spacing of 10 make 170, or 120 if one of them is flexible.
        size[mAlong] += (member->Flex() > 0 ? 0 : own[mAlong]) + (member == members.front() ? 0 : mSpacing);
        size[mAcross] = std::max(size[mAcross], own[mAcross]);
    }
    return size;
}

std::optional<Vec2> LineLayout::PreferredSize(float) {
    return RigidSize(Members()) + mPadding.Total();
}

void LineLayout::Arrange() {
    const std::vector<UiRect*>& members = Members();
    float flex = 0;
    for (const UiRect* member : members)
        flex += member->Flex();

    const Vec2 room = Inner().Size();
    Vec2 line = RigidSize(members);
    // Held at 0 when the rigid members overflow, so that flexible ones shrink to nothing and not
    // below.
    const float spare = flex > 0 ? std::max(room[mAlong] - line[mAlong], 0.0f) : 0;
    line[mAlong] += spare;

    const Rect block = BlockOf(line);
    float used = 0;
    for (UiRect* member : members) {
        Vec2 size = member->Size();
        // With 90 to spare, members with a flex of 1 and 2 get 30 and 60.
        if (member->Flex() > 0)
            size[mAlong] = spare * member->Flex() / flex;
        if (mStretch)
            size[mAcross] = room[mAcross];

        // Aligns the member alone, which settles its place across the line; the place along it is
        // overwritten next.
        Vec2 min = BlockOf(size).min;
        min[mAlong] = mAlong == 0 ? block.min.x + used : block.max.y - used - size.y;
        member->PlaceAt({min, min + size});
        used += size[mAlong] + mSpacing;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Field("cell", mCell);
    fields.Field("spacing", mSpacing);
    fields.Field("columns", mColumns);
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float MOST_COLUMNS = 1000;
    // Columns have one gap fewer than cells, hence the added spacing: without padding, a width of
    // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3.
    const float fitting = (width - mPadding.Total().x + mSpacing.x) / std::max(mCell.x + mSpacing.x, 1.0f);
    // The small addition keeps an exact fit from being rounded down to a column less, and the
    // clamp comes before the cast so that a huge width stays within an int.
    return mColumns > 0 ? mColumns : static_cast<int>(std::clamp(fitting + 0.001f, 1.0f, MOST_COLUMNS));
}

Vec2 GridLayout::SizeOf(int cells, int columns) const {
    // Rows round up: 7 cells in 3 columns make 3 rows. No cells give 0 by 0, and the maximum below
    // then removes the negative spacing.
    const Vec2 count(std::min(cells, columns), (cells + columns - 1) / columns);
    return glm::max(count * (mCell + mSpacing) - mSpacing, 0.0f);
}

std::optional<Vec2> GridLayout::PreferredSize(float width) {
    return SizeOf(static_cast<int>(Members().size()), ColumnsIn(width)) + mPadding.Total();
}

void GridLayout::Arrange() {
    const std::vector<UiRect*>& members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = ColumnsIn(GetRect().FittedRect().Size().x);
    const Rect block = BlockOf(SizeOf(count, columns));
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Vec2(i % columns, i / columns) * (mCell + mSpacing);
        const Vec2 min{block.min.x + offset.x, block.max.y - offset.y - mCell.y};
        members[i]->PlaceAt({min, min + mCell});
    }
}
