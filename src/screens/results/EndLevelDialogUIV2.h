#pragma once

#include <memory>
#include <string>

#include "screens/results/EndLevelButtons.h"

class Animator;
class DialogMedalAnim;
class EnergyBar;
class Sprite;
class Text;

/// The celebration of a won level: confetti, the medal that was at stake, and the way on. One serves every win of the
/// scene. Its own object stays active; `mDialogRoot` is what comes and goes.
class EndLevelDialogUIV2 : public EndLevelButtons {
public:
    static inline Ref<EndLevelDialogUIV2> sInstance;

    /// No sprite is no medal; without success it stays grey. An empty time is not shown.
    void ShowDelayed(float delay, std::string levelName, std::shared_ptr<Sprite> medalSprite, bool isSuccess,
                     std::string timeAttackTime, bool energyConsumed);
    void Show(const std::shared_ptr<Sprite>& medalSprite, const std::string& levelName, const std::string& contentText,
              bool isSuccess, const std::string& timeAttackScore, bool energyConsumed);
    void HideAnimate();
    void Hide();  ///< At once; the end of that animation.

    // Without energy these offer some instead.
    void Retry();
    void LoadNext();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    void GiveWayToLevel() override { HideAnimate(); }
    void OnNoNextLevel() override;

    void PlaceParticles();
    Routine RunAfter(float delay, std::function<void()> action);
    Routine AwardMedal();
    Routine RevealTime(std::string time);

    Ref<SceneObject> mDialogRoot;
    Ref<Animator> mPanelAnimator;
    Ref<Transform> mParticlesTransform;
    Ref<Transform> mRenderParticleCam;  // Draws the confetti over the dialog.
    Ref<DialogMedalAnim> mMedalController;
    Ref<Text> mLevelText;
    Ref<EnergyBar> mEnergyBar;
    Ref<SceneObject> mTimeAttackObject;
    Ref<Text> mTimeAttackText;
};
