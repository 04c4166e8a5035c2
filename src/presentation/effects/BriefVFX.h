#pragma once

#include "engine/animation/Gradient.h"
#include "presentation/effects/VFX.h"

class ParticleEmitter;
class WorldText;

/// An effect that plays where it is put, for a set time.
class BriefVFX : public VFX {
public:
    void Play() override;
    void ForceEnd() override { ResetFX(); }

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    explicit BriefVFX(float storeTime) : mStoreTime(storeTime) {}

private:
    float mStoreTime;  // Seconds.
    float mCurStoreTime = 0;
};

/// A puff for a key, where there is no time to show it off. Its particles outlive it.
class CollectibleKeyInfiniteVFX : public BriefVFX {
public:
    CollectibleKeyInfiniteVFX() : BriefVFX(0.1f) {}

    VFX* GetAvailableVfx() override { return sAvailableVfx.Pop(); }
    void Play() override;
    void ResetFX() override;

    void Describe(Fields& fields) override;

private:
    static inline VFXPool sAvailableVfx;

    Ref<ParticleEmitter> mParticles;
};

class SpikeDeathBubblesVFX : public BriefVFX {
public:
    SpikeDeathBubblesVFX() : BriefVFX(2.5f) {}

    VFX* GetAvailableVfx() override { return sAvailableVfx.Pop(); }
    void Play() override;
    void ResetFX() override;

    void Describe(Fields& fields) override;

private:
    static inline VFXPool sAvailableVfx;

    Ref<ParticleEmitter> mBubblesParticles;
};

/// The arcade's pop-up over a finished level: the points, and a word for how fast it went.
class ScoreAddVFX : public BriefVFX {
public:
    ScoreAddVFX() : BriefVFX(1.25f) {}

    void SetText(std::string_view text);
    /// The time taken over the level's best. Its word takes the place of the text, in the rating's colours.
    void SetScoreThemeFromRatio(float ratio);

    VFX* GetAvailableVfx() override { return sAvailableVfx.Pop(); }
    void ResetFX() override;

    void Describe(Fields& fields) override;

private:
    static inline VFXPool sAvailableVfx;

    Ref<Transform> mContainer;
    Ref<WorldText> mScoreText;
    Ref<ParticleEmitter> mPerfectParticles;
    std::vector<Gradient> mGradients;  // By rating, best first; from the letters' face to their outline.
};
