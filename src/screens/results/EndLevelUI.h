#pragma once

#include "engine/scene/Component.h"

class Animator;
class Button;

/// A bare end panel with retry and next, and no ad break or energy. The game's own scenes use the dialogs instead.
class EndLevelUI : public Component {
public:
    EndLevelUI() { sInstance = this; }
    static EndLevelUI* instance() { return sInstance; }

    void ShowAllStarsReward();  ///< For a second.
    void HideAllStarsReward();
    void DisplayPannel();
    void HidePannel() { SetPanelShown(false); }
    void OnRetryClicked();
    void OnNextLevelClicked();

    void Describe(Fields& fields) override;

private:
    static inline Ref<EndLevelUI> sInstance;

    void SetPanelShown(bool shown);
    Routine HideRewardLater();

    Ref<Button> mNextLevelButton;
    Ref<Button> mRetryButton;
    Ref<Animator> mAnimatorPannelEndLevelNextRetry;
    Ref<Animator> mEndLevelCollectiblePannel;
    Ref<SceneObject> mEndLevelRetryNext;
};
