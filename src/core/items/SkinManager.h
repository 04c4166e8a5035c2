#pragma once

#include <memory>
#include <string>

#include "engine/scene/Event.h"

class CharacterItem;
class Fields;

/// Which skin the player wears.
class SkinManager {
public:
    class IOnSkinUpdatedListener {
    public:
        virtual void OnSkinUpdated(const CharacterItem& skin) = 0;

    protected:
        ~IOnSkinUpdatedListener() = default;
    };

    void Describe(Fields& fields);

    /// The chosen skin, or the default one while there is none.
    const std::shared_ptr<CharacterItem>& SelectedCharacter() const {
        return mSelectedCharacter ? mSelectedCharacter : mDefaultCharacter;
    }
    std::string GetSkinInfos() const;  ///< Its id.

    void SetDefault();
    void SetCurrentSkin(std::shared_ptr<CharacterItem> skin, bool save);  ///< Without `save`, the save is not touched.
    void OnSkinChanged() const;

    /// Listeners are told in the order they came, and drop out when they are destroyed.
    template <class Listener>
    void Register(Listener& listener) {
        mSkinListeners.Add(listener);
    }
    void Unregister(const IOnSkinUpdatedListener& listener) { mSkinListeners.Remove(listener); }
    static void StaticUnregister(const IOnSkinUpdatedListener& listener);

private:
    std::shared_ptr<CharacterItem> mSelectedCharacter;
    std::shared_ptr<CharacterItem> mDefaultCharacter;
    ListenerList<IOnSkinUpdatedListener> mSkinListeners;
};
