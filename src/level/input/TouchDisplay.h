#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "level/format/GridDirection.h"

class Image;

/// One ring of the direction cross: four images, of which the chosen direction's lights up.
class TouchDisplay : public Component {
public:
    void DisplayDir(GridDirection dir);
    void Disable();

    void Describe(Fields& fields) override;

private:
    Image* ImageOf(GridDirection direction) const;

    Color mSelectedCircleColor;
    Color mUnSelectedCircleColor;
    Color mDesabledColor = WHITE.WithAlpha(0);
    Ref<Image> mRight, mDown, mLeft, mUp;
};
