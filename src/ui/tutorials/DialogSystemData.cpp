/*
 * Turns what a conversation stores into what a speech box can show: a sentence's text, its
 * speaker's name and the face for its feeling, each with a fallback. Sentences point by index into
 * a highlight list that is not described as a field, but handed over before a showing.
 */
#include "ui/tutorials/DialogSystemData.h"

#include <algorithm>

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/text/Font.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/controls/Button.h"
#include "ui/localization/LocalizationManager.h"

void DialogCharacterData::FaceExpression::Describe(Fields& fields) {
    FIELD(mType);
    FIELD(mSprite);
}

void DialogCharacterData::Describe(Fields& fields) {
    FIELD(mName);
    FIELD(mExpressions);
}

std::shared_ptr<Sprite> DialogCharacterData::GetSpriteForFeeling(eFeeling feeling) const {
    // With only BASE and HAPPY listed, SAD finds nothing in the first pass and gets the sprite of
    // BASE in the second.
    for (const eFeeling wanted : {feeling, eFeeling::BASE})
        if (const auto face = std::ranges::find(mExpressions, wanted, &FaceExpression::mType);
            face != mExpressions.end())
            return face->mSprite;
    return nullptr;
}

void DialogSentenceData::Describe(Fields& fields) {
    FIELD(mCharacter);
    FIELD(mCurrentFaceFeeling);
    FIELD(mSentence);
    FIELD(mLocalizedId);
    FIELD(mHilightId);
}

std::string DialogSentenceData::GetSentence() const {
    const std::string localized = mLocalizedId.empty() ? "" : LocalizationManager::GetString(mLocalizedId);
    return localized.empty() ? mSentence : localized;
}

std::string DialogSentenceData::GetCharacterName() const {
    return mCharacter ? LocalizationManager::LocalizeIfNeeded(mCharacter->mName) : "";
}

std::shared_ptr<Sprite> DialogSentenceData::GetCharacterFaceSprite() const {
    return mCharacter ? mCharacter->GetSpriteForFeeling(mCurrentFaceFeeling) : nullptr;
}

// The button's centre is read once, here, so it must already be laid out. `mWorld` stays false,
// which marks the position as pixels.
HilightData::HilightData(Button& button, float radius)
    : mPos(UiRect::Of(button.GetObject()).ScreenRect().Center(), 0), mRadius(radius), mTargetButton(&button) {}

void DialogSystemData::Describe(Fields& fields) {
    FIELD(mGlobalSpriteAsset);
    FIELD(mSentences);
}

const HilightData* DialogSystemData::GetHilight(int id) const {
    // NO_HILIGHT, being -1, fails the first test. With two entries, 0 and 1 pass and 2 gives null.
    return id >= 0 && id < std::ssize(mHilightData) ? &mHilightData[id] : nullptr;
}
