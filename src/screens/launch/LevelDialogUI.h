#pragma once

#include <memory>
#include <vector>

#include "core/userdata/UserDataFwd.h"
#include "engine/scene/Component.h"

class Animator;
class Button;
class Sprite;
class Text;
class UITab;
struct LevelDefData;

/// The one place from which a level of the map starts. It can first offer the goals of a level that is played again.
class LevelDialogUI : public Component {
public:
    enum class LevelGoal { FINISH_LEVEL, COLLECT_STAR, TIME_ATTACK };

    struct GoalSprite {
        void Describe(Fields& fields);

        LevelGoal mGoal = LevelGoal::FINISH_LEVEL;
        std::shared_ptr<Sprite> mSprite;
    };

    static inline bool SHOW_DIALOG_ON_LEVEL_SELECT = false;  ///< While it is off, every level starts at once.

    /// Without energy it offers a refill instead.
    void ShowDialogOrStartLevel(const UserData_Level& userLevelData);
    void StartLevel(const LevelDefData* levelData);
    void StartLevel() { StartLevel(mLevelDefData); }

    void Show(const UserData_Level* userLevelData);
    void SwitchGoalTab(int index);
    void SetGoalText(LevelGoal goal);
    void Close();
    bool IsShown() const { return mShown; }

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void FillTabs(const UserData_Level& record);
    void Play(std::string_view state);

    Ref<SceneObject> mDialogRoot;
    Ref<Text> mTitleText;
    Ref<Text> mContentText;
    Ref<Button> mPlayButton;
    std::vector<Ref<UITab>> mGoalTabs;
    std::vector<GoalSprite> mGoalSpritesArray;
    Ref<Animator> mAnimator;
    float mAnimSpeed = 1;

    const LevelDefData* mLevelDefData = nullptr;
    std::vector<LevelGoal> mGoalList;
    LevelGoal mSelectedGoal = LevelGoal::FINISH_LEVEL;
    bool mShown = false;
    // Seconds.
    float mPlayerTimeAttackScore = 0;
    float mTimeAttackGoal = 0;
};
