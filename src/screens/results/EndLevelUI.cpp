/*
 * Shows and hides a bare end panel and passes its two buttons on to LevelManager. DisplayPannel
 * and HidePannel both go through SetPanelShown, so the panel's visibility and its buttons'
 * response to clicks change together. The all-stars reward runs apart from that: showing it starts
 * a routine that hides it again after REWARD_TIME.
 */
#include "screens/results/EndLevelUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "level/flow/LevelManager.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(EndLevelUI);

namespace {

constexpr float REWARD_TIME = 1;  // Seconds.

}  // namespace

void EndLevelUI::Describe(Fields& fields) {
    FIELD(mNextLevelButton);
    FIELD(mRetryButton);
    FIELD(mAnimatorPannelEndLevelNextRetry);
    FIELD(mEndLevelCollectiblePannel);
    FIELD(mEndLevelRetryNext);
    OPERATION(OnRetryClicked);
    OPERATION(OnNextLevelClicked);
}

void EndLevelUI::ShowAllStarsReward() {
    if (!mEndLevelCollectiblePannel)
        return;
    mEndLevelCollectiblePannel->Play("Show");
    StartRoutine(HideRewardLater());
}

Routine EndLevelUI::HideRewardLater() {
    co_await Seconds(REWARD_TIME);
    HideAllStarsReward();
}

void EndLevelUI::HideAllStarsReward() {
    if (mEndLevelCollectiblePannel)
        mEndLevelCollectiblePannel->Play("Hide");
}

void EndLevelUI::DisplayPannel() {
    SetPanelShown(true);
    if (mAnimatorPannelEndLevelNextRetry)
        mAnimatorPannelEndLevelNextRetry->Play("Enter");
}

// The buttons are disabled along with the panel, so after one click neither takes another until
// DisplayPannel runs again. A button that is not set is skipped.
void EndLevelUI::SetPanelShown(bool shown) {
    SetShown(mEndLevelRetryNext, shown);
    for (Button* button : {mNextLevelButton.Get(), mRetryButton.Get()})
        if (button)
            button->SetInteractable(shown);
}

void EndLevelUI::OnRetryClicked() {
    HidePannel();
    if (LevelManager* manager = LevelManager::instance())
        manager->ReloadCurrentLevel();
}

void EndLevelUI::OnNextLevelClicked() {
    HidePannel();
    if (LevelManager* manager = LevelManager::instance())
        manager->LoadNextLevel(true, false, true);
}
