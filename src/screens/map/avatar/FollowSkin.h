#pragma once

#include "core/items/GameItemManager.h"

/// Tells the listener the player's skin, now and whenever it changes, until `SkinManager::StaticUnregister`.
template <class Listener>
void FollowSkin(Listener& listener) {
    SkinManager* skins = GameItemManager::GetSkinManager();
    if (!skins)
        return;
    skins->Register(listener);
    if (skins->SelectedCharacter())
        listener.OnSkinUpdated(*skins->SelectedCharacter());
}
