#pragma once

#include <string>

#include "screens/results/EndLevelButtons.h"

class Animator;
class Text;

/// The result of a time attack that was too slow.
class EndLevelDialogUI : public EndLevelButtons {
public:
    static inline Ref<EndLevelDialogUI> sInstance;

    void Show(bool showMedal, const std::string& titleText, const std::string& contentText, bool isSuccess);
    void Hide();

    void Retry();  ///< Without energy it leaves the level.
    void Next();   ///< Without energy it offers some.

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void GiveWayToLevel() override { Hide(); }

    void Play(std::string_view state);
    Routine AwardMedal();

    Ref<SceneObject> mDialogRoot;  // Scaled to nothing while closed.
    Ref<Text> mTitleText;
    Ref<Text> mContentText;
    Ref<Animator> mPanelAnimator;
    Ref<Animator> mMedalAnimator;
    Ref<SceneObject> mMedalImage;
    float mAnimSpeed = 1;
};
