/*
 * Holds the worn skin, tells the listeners of each change, and on request mirrors the choice into
 * the equipped flags of the inventory.
 */
#include "core/items/SkinManager.h"

#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"

void SkinManager::Describe(Fields& fields) {
    FIELD(mDefaultCharacter);
}

std::string SkinManager::GetSkinInfos() const {
    return SelectedCharacter() ? SelectedCharacter()->mId : "";
}

void SkinManager::SetDefault() {
    if (mSelectedCharacter)
        SetCurrentSkin(nullptr, false);
}

void SkinManager::SetCurrentSkin(std::shared_ptr<CharacterItem> skin, bool save) {
    const auto previous = std::exchange(mSelectedCharacter, skin);
    OnSkinChanged();
    if (!save)
        return;
    // The old flag is cleared before the new one is set, so choosing the same skin again leaves it
    // equipped. This call saves only when no new skin follows, since the next call saves both
    // flags.
    if (previous)
        GameManager::SetEquiped(previous->mId, false, !skin);
    if (skin)
        GameManager::SetEquiped(skin->mId, true, true);
}

void SkinManager::OnSkinChanged() const {
    if (const auto skin = SelectedCharacter())
        mSkinListeners.ForEach([&](IOnSkinUpdatedListener& listener) { listener.OnSkinUpdated(*skin); });
}

void SkinManager::StaticUnregister(const IOnSkinUpdatedListener& listener) {
    if (SkinManager* skins = GameItemManager::GetSkinManager())
        skins->Unregister(listener);
}
