/*
 * Enabling registers the portrait and fills it at once if a character is selected, and disabling
 * ends the updates.
 */
#include "screens/map/avatar/SkinPortrait.h"

#include "core/items/GameItem.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "screens/map/avatar/FollowSkin.h"

REGISTER_COMPONENT(SkinPortrait);

void SkinPortrait::OnEnable() {
    FollowSkin(*this);
}

void SkinPortrait::OnDisable() {
    SkinManager::StaticUnregister(*this);
}

void SkinPortrait::OnSkinUpdated(const CharacterItem& skin) {
    // A skin without a map sprite leaves the last picture standing.
    if (Image* image = GetComponent<Image>(); image && skin.GetMapSprite())
        image->SetSprite(skin.GetMapSprite());
}
