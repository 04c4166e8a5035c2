/*
 * Copies the scene's colours into the shared static ones at start, and picks one of those by the
 * theme's name.
 */
#include "presentation/water/BackgroundColors.h"

#include "engine/scene/Describe.h"

REGISTER_COMPONENT(BackgroundColors);

Color BackgroundColors::getColor(std::string_view theme) {
    if (theme == "Candy")
        return CANDY;
    return theme == "Pirates" ? PIRATES : WOOD;
}

void BackgroundColors::Describe(Fields& fields) {
    FIELD(mWood);
    FIELD(mCandy);
    FIELD(mPirates);
}

void BackgroundColors::OnStart() {
    WOOD = mWood;
    CANDY = mCandy;
    PIRATES = mPirates;
}
