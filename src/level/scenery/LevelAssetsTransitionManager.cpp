/*
 * Passes a theme on to the water colours, and shows the two corner decorations for "Wood" but not
 * for other themes.
 */
#include "level/scenery/LevelAssetsTransitionManager.h"

#include "engine/scene/Describe.h"
#include "presentation/water/WaterMaterial.h"

REGISTER_COMPONENT(LevelAssetsTransitionManager);

void LevelAssetsTransitionManager::SetTheme(const std::string& theme) {
    // Until a theme has been set the optional is empty and equals no string, so the first call
    // goes through.
    if (theme == mCurrentTheme)
        return;
    mCurrentTheme = theme;
    if (mWaterColorManager)
        mWaterColorManager->SetTheme(theme);
    if (mLeftCorner && mRightCorner) {
        mLeftCorner->SetActive(theme == "Wood");
        mRightCorner->SetActive(theme == "Wood");
    }
}

void LevelAssetsTransitionManager::Describe(Fields& fields) {
    FIELD(mWaterColorManager);
    FIELD(mLeftCorner);
    FIELD(mRightCorner);
}
