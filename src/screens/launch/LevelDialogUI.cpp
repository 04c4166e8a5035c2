/*
 * Decides whether a chosen level starts at once or first offers its goals in a dialog.
 * ShowDialogOrStartLevel checks the energy, builds the list of goals and calls Show, which fills
 * one tab per goal and selects the first that is still open. The selected goal is what StartLevel
 * later turns into a game mode. mShown guards the opening and the closing, so each takes effect
 * once in turn.
 */
#include "screens/launch/LevelDialogUI.h"

#include "core/GameManager.h"
#include "core/scenes/LevelFader.h"
#include "core/scenes/SceneNames.h"
#include "core/userdata/UserData_Global.h"
#include "engine/animation/Animator.h"
#include "engine/assets/EnumNames.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "level/flow/LevelManager.h"
#include "level/flow/ModeTimeAttack.h"
#include "level/world/LevelDefData.h"
#include "level/world/RegionDefData.h"
#include "presentation/audio/AudioManager.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Strings.h"
#include "ui/widgets/UITab.h"

REGISTER_COMPONENT(LevelDialogUI);

namespace {

using enum LevelDialogUI::LevelGoal;
namespace Strings = Localization::Strings;

// A goal other than the timer or the star counts as achieved when the level is completed.
bool IsAchieved(LevelDialogUI::LevelGoal goal, const UserData_Level& record) {
    if (goal == TIME_ATTACK)
        return record.HasMedal_Timer();
    return goal == COLLECT_STAR ? record.mNbStarsCollected > 0 : record.mIsCompleted;
}

}  // namespace

void LevelDialogUI::GoalSprite::Describe(Fields& fields) {
    FIELD(mGoal);
    FIELD(mSprite);
}

void LevelDialogUI::Describe(Fields& fields) {
    FIELD(mDialogRoot);
    FIELD(mTitleText);
    FIELD(mContentText);
    FIELD(mPlayButton);
    FIELD(mGoalTabs);
    FIELD(mGoalSpritesArray);
    FIELD(mAnimator);
    FIELD(mAnimSpeed);
    OPERATION(Close);
}

void LevelDialogUI::OnCreate() {
    // Scaled to nothing and with its animator off, the dialog stays out of sight until Play
    // switches the animator on.
    if (mDialogRoot)
        mDialogRoot->GetTransform().SetLocalScale(Vec3{0});
    if (mAnimator)
        mAnimator->SetEnabled(false);
    if (mPlayButton)
        mPlayButton->Clicked().Add(this, [this] { StartLevel(); });
}

void LevelDialogUI::ShowDialogOrStartLevel(const UserData_Level& userLevelData) {
    const UserData_Global* save = GameManager::GetUserdata();
    // Energy comes before all else: below 1, neither the dialog nor the level opens. Without a
    // save there is no such limit.
    if (save && save->GetUserEnergy() < 1) {
        if (Dialogs::sInstance)
            Dialogs::sInstance->ShowEnergyRefillDialog();
        return;
    }
    mLevelDefData = userLevelData.mLevelDefdata;
    // Clears the choice made for an earlier level, or a direct start below could inherit its time
    // attack.
    mSelectedGoal = FINISH_LEVEL;
    if (!SHOW_DIALOG_ON_LEVEL_SELECT || !mLevelDefData || !userLevelData.mIsCompleted) {
        StartLevel();
        return;
    }
    // Finishing the level is offered only when it has nothing to collect. The list ends up with
    // one goal or two.
    mGoalList = {mLevelDefData->mNbCollectibles > 0 ? COLLECT_STAR : FINISH_LEVEL};
    if (mLevelDefData->mSupportTimeAttack)
        mGoalList.push_back(TIME_ATTACK);
    Show(&userLevelData);
}

void LevelDialogUI::StartLevel(const LevelDefData* levelData) {
    if (!levelData)
        return;
    AudioManager::PlaySound("UI_great_touch");
    using Mode = LevelManager::eGameMode;
    // Mode and level are set before the fade is asked for, so they are in place when the level
    // scene loads.
    LevelManager::sGameMode = mSelectedGoal == TIME_ATTACK ? Mode::TimeAttack : Mode::Classic;
    LevelManager::mLevelToLoad = levelData->mParentRegion->GetLevelDefinition(levelData->mFileName);
    GameManager::SetCurrentLevel(levelData);
    if (LevelFader::sInstance)
        LevelFader::sInstance->fadeToLevel(SceneNames::LEVELS, false, levelData);
    // Does nothing after a direct start, since the dialog was not shown; neither the cancel sound
    // nor the animation plays then.
    Close();
}

void LevelDialogUI::Show(const UserData_Level* userLevelData) {
    if (std::exchange(mShown, true))
        return;
    SetShown(mDialogRoot, true);
    // Tabs may still be on from the level before; FillTabs turns on just those that have a goal.
    for (UITab* tab : mGoalTabs)
        tab->SetActive(false);
    if (userLevelData && userLevelData->mLevelDefdata)
        FillTabs(*userLevelData);
    Play("Show");
}

void LevelDialogUI::FillTabs(const UserData_Level& record) {
    const LevelDefData& level = *record.mLevelDefdata;
    // SetGoalText reads both times, so they have to be stored before SwitchGoalTab is called at
    // the end.
    mPlayerTimeAttackScore = record.mTimeAttackMinTime;
    mTimeAttackGoal = level.mTimeAttackOptimalTime;
    if (mTitleText)
        mTitleText->SetText(
            fmt::format("{} {}", LocalizationManager::GetString(Strings::level), level.mLinearLevelNumber));

    std::optional<int> firstOpenGoal;
    // Goals and tabs are paired by index, and the shorter list sets the limit.
    for (int i = 0; i < std::ssize(mGoalList) && i < std::ssize(mGoalTabs); ++i) {
        UITab& tab = *mGoalTabs[i];
        tab.SetActive(true);
        // A goal without an entry in the array leaves the tab's icon as it was.
        if (const auto icon = std::ranges::find(mGoalSpritesArray, mGoalList[i], &GoalSprite::mGoal);
            icon != mGoalSpritesArray.end())
            tab.SetIconSprite(icon->mSprite);
        // Available means achieved here, which is why the search below looks for a tab that is not
        // available.
        tab.SetAvailable(IsAchieved(mGoalList[i], record));
        // The index is captured by value, as the loop variable is gone when the tab is touched.
        tab.SetListener([this, i] {
            AudioManager::PlaySound("UI_touch");
            SwitchGoalTab(i);
        });
        if (!firstOpenGoal && !tab.IsAvailable())
            firstOpenGoal = i;
    }
    // With the star collected but no medal, tab 1 opens. When all goals are achieved, it is tab 0.
    SwitchGoalTab(firstOpenGoal.value_or(0));
}

void LevelDialogUI::SwitchGoalTab(int index) {
    if (index < 0 || index >= std::ssize(mGoalList))
        return;
    // Runs over all tabs, so the one selected before is released in the same pass.
    for (int i = 0; i < std::ssize(mGoalTabs); ++i)
        mGoalTabs[i]->SetSelected(i == index);
    mSelectedGoal = mGoalList[index];
    SetGoalText(mSelectedGoal);
}

void LevelDialogUI::SetGoalText(LevelGoal goal) {
    if (!mContentText)
        return;
    // Goals other than time attack need a fixed sentence and no numbers.
    if (goal != TIME_ATTACK) {
        mContentText->SetText(LocalizationManager::GetString(goal == COLLECT_STAR ? Strings::goal_collect_star
                                                                                  : Strings::goal_reach_end_of_level));
        return;
    }
    std::string text = LocalizationManager::Format(Strings::goal_time_attack, mTimeAttackGoal);
    // A best time of 0 counts as none, and the second paragraph is left out.
    if (mPlayerTimeAttackScore > 0)
        text += "\n\n" + LocalizationManager::Format(Strings::time_attack_best_time,
                                                     ModeTimeAttack::FormatTime(mPlayerTimeAttackScore));
    mContentText->SetText(text);
}

void LevelDialogUI::Close() {
    // Closing a dialog that is not open is silent, so callers need not check.
    if (!std::exchange(mShown, false))
        return;
    AudioManager::PlaySound("UI_cancel");
    Play("Hide");
}

void LevelDialogUI::Play(std::string_view state) {
    if (!mAnimator)
        return;
    // OnCreate switched the animator off, so it has to be on before a state is played.
    mAnimator->SetEnabled(true);
    mAnimator->SetSpeed(mAnimSpeed);
    mAnimator->Play(state);
}
