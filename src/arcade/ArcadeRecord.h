#pragma once

#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/userdata/UserData_Global.h"

/// The arcade's part of the player save; null without a save. Good until the end of the frame.
inline UserData_Arcade* ArcadeRecord() {
    const UserData_Global* save = GameManager::GetUserdata();
    return save ? save->mUserDataArcade.get() : nullptr;
}

inline int HeldChests() {
    return GameItemManager::GetItemAmount(GameItemManager::REWARD_CHEST_ITEM_ID);
}
