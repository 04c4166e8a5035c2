/*
 * Draws a level's node on the map from its record and its theme. SetLevelAvailable stores both
 * record and level, then picks the lock, number, medal, disc and path from them. The animation and
 * focus requests are only buffered, and OnEnable acts on them, so they have to be made before the
 * node is switched on.
 */
#include "screens/map/LevelSelect3D.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Progress.h"
#include "engine/animation/Animator.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "engine/text/WorldText.h"
#include "level/world/LevelDefData.h"
#include "presentation/tweens/TransformEffects.h"
#include "screens/map/MapGizmos.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(LevelSelect3D);

void LevelSelect3D::Describe(Fields& fields) {
    FIELD(mPlayerAnchor);
    FIELD(mLevelBackground);
    FIELD(mLevelOverlayLocked);
    FIELD(mLevelNum);
    FIELD(mMedalsContainer);
    FIELD(mMedalsSpriteRenderer);
    FIELD(mLevelRay);
    FIELD(mFocusEffect);
}

void LevelSelect3D::OnEnable() {
    if (Animator* motion = animator()) {
        if (mHasUnlockedAnimStateBuffered)
            motion->SetEnabled(true);
        // Also written when false, which takes back a true from an earlier showing. The buffered
        // flag stays set until SetLevelAvailable clears it, while the focus request below is used
        // up at once.
        motion->SetBool("notCompleted", mHasUnlockedAnimStateBuffered);
    }
    if (std::exchange(mStartFocus, false) && mFocusEffect)
        mFocusEffect->StartEffect(true);
}

void LevelSelect3D::OnDisable() {
    if (mFocusEffect && mFocusEffect->effectEnabled())
        mFocusEffect->StopEffect(true);
}

Animator* LevelSelect3D::animator() const {
    return GetComponent<Animator>();
}

void LevelSelect3D::PlayAnimation(std::string_view state) const {
    if (Animator* motion = animator()) {
        // OnEnable turns the animator on only for a buffered state, so it may still be off here.
        motion->SetEnabled(true);
        motion->Play(state);
    }
}

bool LevelSelect3D::IsUnlocked() const {
    return mLevelUserData && mLevelUserData->mIsUnlocked;
}

void LevelSelect3D::SetupTheme(bool force) {
    // Unless forced, the first theme found is kept. While none is found, the next call tries
    // again.
    if (mLevelRefData && (force || !mThemedLevelUI))
        mThemedLevelUI = mLevelRefData->GetUILevelThemed();
}

void LevelSelect3D::SetLevelAvailable(UserData_Level* record, LevelDefData& level) {
    mLevelUserData = record;
    mLevelRefData = &level;
    // This drops an earlier request, so SetIsUnlockedNotCompleted has to come after this method.
    mHasUnlockedAnimStateBuffered = false;
    SetShown(mLevelOverlayLocked, !IsUnlocked());
    SetShown(mLevelNum, IsUnlocked());
    SetShown(mMedalsContainer, IsUnlocked());
    if (IsUnlocked())
        ShowMedals();

    SetupTheme(false);
    if (!mThemedLevelUI)
        return;
    const DisplayUILevel_Themed& theme = *mThemedLevelUI;
    ShowDisc(theme);
    const bool completed = record && record->mIsCompleted;
    const auto& ink = completed ? theme.mLevelCompletedTextMaterial : theme.mLevelNotCompletedTextMaterial;
    if (mLevelNum && ink)
        mLevelNum->SetMaterial(ink);
    // The path follows the unlock, the number follows completion: an unlocked level not yet
    // completed has the completed path but the other text material.
    if (level.mLevelUIContainer)
        level.mLevelUIContainer->SetPathMaterial(IsUnlocked() ? theme.mLevelCompletedPathMaterial
                                                              : theme.mLevelNotCompletedPathMaterial);
}

void LevelSelect3D::ShowDisc(const DisplayUILevel_Themed& theme) {
    if (mLevelOverlayLocked)
        mLevelOverlayLocked->mSprite = theme.mLevelOverlayLock;
    if (!mLevelBackground)
        return;
    SetShown(mLevelBackground, true);
    const UserData_Level* record = mLevelUserData;
    auto& disc = mLevelBackground->mSprite;
    // Tested before the lock, so a skipped level keeps its own disc until it is completed. The
    // last branch can read the record because IsUnlocked is false without one.
    if (record && record->mIsSkipped && !record->mIsCompleted)
        disc = theme.mLevelBackgroundSkipped;
    else if (!IsUnlocked())
        disc = theme.mLevelBackgroundLocked;
    else
        disc = record->mIsCompleted ? theme.mLevelBackgroundCompleted : theme.mLevelBackgroundUnlocked;
}

void LevelSelect3D::ShowMedals() {
    // Only the first slot is used below, so the others have to stay hidden.
    for (const auto& medal : mMedalsSpriteRenderer)
        SetShown(medal, false);
    if (mLevelRefData->mNbCollectibles < 1 || mMedalsSpriteRenderer.empty() || !mMedalsSpriteRenderer.front())
        return;
    SpriteRenderer& star = *mMedalsSpriteRenderer.front();
    SetShown(&star, true);
    star.mSprite = GameManager::GetMedalSprite(MedalType::eStar, mLevelUserData->HasMedal_Star());
    // Centres the star: (0.4, -0.3, 0) becomes (0, -0.3, 0), and a repeat changes nothing more.
    star.GetTransform().SetLocalPosition(star.GetTransform().LocalPosition() * Vec3(0, 1, 1));
}

void LevelSelect3D::SetLevelInfo(std::string_view text) {
    SetShown(mLevelNum, IsUnlocked());
    if (mLevelNum && IsUnlocked())
        mLevelNum->SetText(text);
}
