#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

class Button;
class Font;
class Sprite;

/// Someone who speaks in a conversation.
class DialogCharacterData final : public Asset {
public:
    enum class eFeeling { BASE, HAPPY, SAD, ANGRY, JADED, SURPRISED };

    struct FaceExpression {
        void Describe(Fields& fields);

        eFeeling mType = eFeeling::BASE;
        std::shared_ptr<Sprite> mSprite;
    };

    std::shared_ptr<Sprite> GetSpriteForFeeling(eFeeling feeling) const;  ///< Or else the base face, or null.

    void Describe(Fields& fields) override;

    std::string mName;  ///< A text, or "<key>".
    std::vector<FaceExpression> mExpressions;
};

struct DialogSentenceData {
    static constexpr int NO_HILIGHT = -1;

    std::string GetSentence() const;  ///< The key's text if there is one, or else `mSentence`.
    std::string GetCharacterName() const;
    std::shared_ptr<Sprite> GetCharacterFaceSprite() const;

    void Describe(Fields& fields);

    std::shared_ptr<DialogCharacterData> mCharacter;  ///< May be null.
    DialogCharacterData::eFeeling mCurrentFaceFeeling = DialogCharacterData::eFeeling::BASE;
    std::string mSentence;
    std::string mLocalizedId;
    int mHilightId = NO_HILIGHT;  ///< An index into the conversation's highlights.
};

/// Something for the spotlight to point at.
struct HilightData {
    HilightData(Vec3 pos, float radius, bool world) : mPos(pos), mRadius(radius), mWorld(world) {}
    HilightData(Button& button, float radius);  ///< Only a press on the button then leads on.

    Vec3 mPos{};        ///< In the world, or else in screen pixels.
    float mRadius = 1;  ///< The spotlight's width, in canvas units.
    bool mWorld = false;
    Ref<Button> mTargetButton;
};

/// A conversation. The name of its file is its id.
class DialogSystemData final : public Asset {
public:
    const HilightData* GetHilight(int id) const;  ///< Null for an id that the list does not have.
    void SetHilightList(std::vector<HilightData> list) { mHilightData = std::move(list); }

    void Describe(Fields& fields) override;

    std::shared_ptr<Font> mGlobalSpriteAsset;  ///< A font with other inline sprites, if the texts need them.
    std::vector<DialogSentenceData> mSentences;

private:
    std::vector<HilightData> mHilightData;  // given each time that it is shown
};
