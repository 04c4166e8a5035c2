#pragma once

#include <memory>

#include "presentation/tweens/TransformEffects.h"

class Image;
class Sprite;
class Text;
class UiRect;

/// The bolt that rides on the gauge. Its halo flares when energy comes back.
class EnergyImg : public Component {
public:
    void SetFilled();
    void SetEmpty();
    UiRect& rectTransform() const;

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Sprite> mEnergyFilledSprite;
    std::shared_ptr<Sprite> mEnergyEmptySprite;
    Ref<Image> mImg;
    Ref<Morvane::EasyEffectScale> mHaloEffect;

    bool mFilled = false;
    bool mInit = false;
};

/// The energy gauge, with the point that is coming back as a part of a step. A file may leave out any text or picture.
class EnergyBar : public Component {
public:
    static constexpr int DISPLAYED_ENERGY = -1;

    /// Shows `removeCount` more than there is for `delay` seconds, then sinks. Nothing while its object is inactive.
    void LostEnergyAnm(float delay, int removeCount);

    void Init(int energyCount);                        ///< Marks the first of that many points.
    void UpdateBar(bool instant, int energyOverride);  ///< Towards that energy, or `DISPLAYED_ENERGY`.
    void UpdateSprites(int count);
    void UpdateEnergyCount(int count);
    void UpdateTimer();           ///< Until the next point, when there is none.
    void UpdateSecondaryTimer();  ///< Until it is full.
    void SetTimerActive(bool active);
    void SetSecondaryTimerActive(bool active);
    void SetImgPlusActive(bool active);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void PlaceAlongBar(UiRect& rect, float share) const;
    Routine HoldThenSink(float delay, int removeCount);

    bool mShowLostEnergy = false;
    float mEnergyLerpSpeed = 2.5f;  // Share of the remaining way, a second.
    Ref<EnergyImg> mEnergyPrefab;
    Ref<UiRect> mSeparator;
    Ref<UiRect> mBar;
    Ref<Image> mBarFill;
    Ref<SceneObject> mImgPlus;
    Ref<SceneObject> mLostEnergy;
    Ref<Text> mTimerText, mTimerRichText;
    Ref<Text> mEnergyText, mEnergyRichText;
    Ref<Text> mSecondaryTimerRichText;
    Ref<Image> mPlayerImg;
    Ref<SceneObject> mSleepyImg;

    // What is on show, so that texts are made only when they change.
    int64_t mLastDelta = -1;
    int64_t mLastDeltaSecondary = -1;
    int mPreviousEnergyCount = -1;
    bool mShouldUpdate = true;
};
