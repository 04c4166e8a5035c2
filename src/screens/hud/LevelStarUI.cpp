#include "screens/hud/LevelStarUI.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Image.h"

REGISTER_COMPONENT(LevelStarUI);

void LevelStarUI::Describe(Fields& fields) {
    FIELD(mScaler);
    FIELD(mImg);
    FIELD(mGlow);
}

void LevelStarUI::OnCreate() {
    sInstance = this;
    // As the key row: the arcade's levels hold no star, and its score board stands where the star would.
    if (LevelManager::IsArcade())
        GetObject().SetActive(false);
    LevelManager::AddLevelLoadedListener(*this);
}

void LevelStarUI::OnLevelLoaded(Level&, bool) {
    ResetStar();
}

void LevelStarUI::CollectStar() {
    if (sInstance)
        sInstance->SetLit(true);
}

void LevelStarUI::ResetStar() {
    if (sInstance)
        sInstance->SetLit(false);
}

void LevelStarUI::SetLit(bool lit) {
    for (Image* image : {mImg.Get(), mGlow.Get()})
        if (image)
            image->SetEnabled(lit);
    if (mScaler)
        lit ? mScaler->StartEffect(true) : mScaler->StopEffect(true);
}
