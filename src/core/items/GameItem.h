#pragma once

#include <optional>
#include <string>

#include "arcade/bonuses/ArcadeBonus.h"
#include "engine/assets/Asset.h"

class DialogCharacterData;
class RewardItemData;
class Sprite;
class Template;

/// Something that the player can own. Items are the files of assets/Resources/Items.
class GameItem : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual bool Unique() const { return true; }  ///< Held once at most.
    std::string localizedName() const;
    /// "25 gems": the count with the name, as the item's counted name puts them, else the count, a space and the name.
    std::string CountedName(int count) const;
    std::string description() const;  ///< In the player's language.
    static std::string_view GetStringType(const GameItem* item);

    std::string mId;           ///< Also the key of its inventory entry.
    std::string mName;         ///< A text, or "<key>" of the string tables.
    std::string mCountedName;  ///< The same, with "{0}" for a count and the noun's forms: "{0} {0:gem|gems}".
    std::string mDescription;
    std::shared_ptr<Sprite> mIcon;
};

/// An item of which the player can hold any number.
class StackableItem : public GameItem {
public:
    bool Unique() const override { return false; }
};

/// Gems, power or energy.
class ResourceItem : public StackableItem {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<Sprite> mAlternativeIcon;
    std::string mResourcetypeId;
};

class ArcadeBonusItem : public StackableItem {
public:
    void Describe(Fields& fields) override;

    bool isSelected() const { return mSelected.value_or(false); }

    eArcadeBonus mBonus = eArcadeBonus::TIME_BREAK;
    std::optional<bool> mSelected;  ///< For the next run; unset until the arcade screens decide.
};

class ChestItem : public StackableItem {
public:
    enum class eChestType { FREE = 1, GOLD = 2 };

    void Describe(Fields& fields) override;

    /// Draws `count` rewards, gives them to the player, and saves.
    std::vector<std::shared_ptr<RewardItemData>> OpenChest(int count) const;

    std::vector<std::shared_ptr<GameItem>> mPickArray;  ///< Only the first three are drawn from.
};

/// An item that the maps show.
class MapItem : public GameItem {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Sprite>& GetMapSprite() const { return mMapSprite ? mMapSprite : mIcon; }

    std::shared_ptr<Sprite> mMapSprite;
};

/// A skin.
class CharacterItem : public MapItem {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<DialogCharacterData> mDialogdata;  ///< Its faces in conversations.
    bool mOwnByDefault = false;
    bool mUnlockByDefault = false;            ///< On offer from the start.
    std::shared_ptr<Template> mPlayerPrefab;  ///< A `PlayerModel`, with the skin's power.
};

class AreaUnlockItem : public MapItem {
public:
    void Describe(Fields& fields) override;

    std::string mAreaId;
};

/// The catalogue. Two items with one id are a mistake in its file.
class GameItemList : public Asset {
public:
    void Describe(Fields& fields) override;
    void Read(const DataValue& data) override;

    std::vector<std::shared_ptr<GameItem>> mItemList;
};
