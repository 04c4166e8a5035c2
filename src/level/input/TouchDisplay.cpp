/*
 * Colours four direction images so that the chosen one stands out, also by its size, or gives them
 * all the disabled colour. An image that is not set is passed over.
 */
#include "level/input/TouchDisplay.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Image.h"

REGISTER_COMPONENT(TouchDisplay);

namespace {
constexpr float SELECTED_SCALE = 1.05f;
}

void TouchDisplay::Describe(Fields& fields) {
    FIELD(mSelectedCircleColor);
    FIELD(mUnSelectedCircleColor);
    FIELD(mDesabledColor);
    FIELD(mRight);
    FIELD(mDown);
    FIELD(mLeft);
    FIELD(mUp);
}

Image* TouchDisplay::ImageOf(GridDirection direction) const {
    // The order must match the numeric values of GridDirection, with up as 0 and right as 3; at()
    // throws for anything beyond.
    return std::array{mUp, mDown, mLeft, mRight}.at(static_cast<size_t>(direction));
}

void TouchDisplay::DisplayDir(GridDirection dir) {
    for (const GridDirection direction : GRID_DIRECTIONS) {
        if (Image* image = ImageOf(direction)) {
            image->SetColor(direction == dir ? mSelectedCircleColor : mUnSelectedCircleColor);
            image->GetTransform().SetLocalScale(Vec3(direction == dir ? SELECTED_SCALE : 1));
        }
    }
}

// The scale is left alone, so an image that was enlarged stays so until the next DisplayDir.
void TouchDisplay::Disable() {
    for (const GridDirection direction : GRID_DIRECTIONS)
        if (Image* image = ImageOf(direction))
            image->SetColor(mDesabledColor);
}
