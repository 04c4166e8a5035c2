#pragma once

#include <string_view>
#include <vector>

#include "core/userdata/UserDataFwd.h"
#include "engine/scene/Component.h"

class Animator;
class SpriteRenderer;
class WorldText;
struct DisplayUILevel_Themed;
struct LevelDefData;
namespace Morvane {
class EasyEffectScale;
}

/// A level's button on the map.
class LevelSelect3D : public Component {
public:
    static constexpr int NB_MEDALS = 1;

    /// Shows the level as the record has it. Without a record it is locked.
    void SetLevelAvailable(UserData_Level* record, LevelDefData& level);
    void SetLevelInfo(std::string_view text);  ///< Its number, which only an unlocked level shows.
    void SetupTheme(bool force);
    bool IsUnlocked() const;

    // These take effect when the node is next switched on.
    void StartFocusEffect() { mStartFocus = true; }
    void SetIsUnlockedNotCompleted() { mHasUnlockedAnimStateBuffered = true; }

    Animator* animator() const;
    void PlayAnimation(std::string_view state) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    LevelDefData* mLevelRefData = nullptr;
    Ref<UserData_Level> mLevelUserData;
    Ref<Transform> mPlayerAnchor;  ///< Where the avatar stands.
    Ref<SceneObject> mLevelRay;    ///< Shines on a level that waits to be played.
    bool mStartFocus = false;

private:
    void ShowDisc(const DisplayUILevel_Themed& theme);
    void ShowMedals();

    Ref<SpriteRenderer> mLevelBackground;
    Ref<SpriteRenderer> mLevelOverlayLocked;
    Ref<WorldText> mLevelNum;
    Ref<SceneObject> mMedalsContainer;
    std::vector<Ref<SpriteRenderer>> mMedalsSpriteRenderer;
    Ref<Morvane::EasyEffectScale> mFocusEffect;

    bool mHasUnlockedAnimStateBuffered = false;
    const DisplayUILevel_Themed* mThemedLevelUI = nullptr;
};
