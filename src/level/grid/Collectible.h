#pragma once

#include "engine/scene/Component.h"
#include "level/format/CollectibleData.h"

class Animator;
class Character;
class ParticleEmitter;

/// A pickup that lies on the grid.
class Collectible : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Reinit();  ///< Starts a try: back in its place, and back from being caught.
    virtual void Appear(float delay);
    virtual void Dissapear(float delay);
    virtual void Init(const CollectibleData& data);
    virtual void CatchItem(Character& charac);

    /// From now on it rides on that part of a cell's view.
    void SetCustomParent(Transform& parent);
    /// Takes it from its place, until `ResetTransform`.
    void MoveTo(Vec3 worldPosition);
    void ResetTransform();
    void PlayCatchParticles();

    bool catched() const { return mCatched; }

    Int3 mPos{};

protected:
    /// What both kinds do once they have been counted.
    void ShowOff(std::string_view effect) const;
    void Vanish(std::string_view sound, Character& charac);

private:
    void Play(const char* state, float delay);
    Routine PlayAfter(const char* state, float delay);

    Ref<ParticleEmitter> mCatchParticles;

    Ref<Animator> mAnimator;
    Ref<Transform> mCustomParent;
    Ref<Component> mFollower;
    Vec3 mLocalStartPosition{};
    std::optional<float> mInitialAppearDelay;
    bool mCatched = false;
};

/// The exit opens when every key of the level is caught.
class CollectibleKey : public Collectible {
public:
    void Describe(Fields& fields) override;
    void Reinit() override;
    void CatchItem(Character& charac) override;

private:
    Routine Shrink();

    float mScaleDownSpeed = 6;  ///< Scale a second, when it is caught in an arcade run.
    RoutineHandle mShrink;
};

/// Earns the level's star medal.
class CollectibleStar : public Collectible {
public:
    void Describe(Fields& fields) override;
    void Reinit() override;
    void CatchItem(Character& charac) override;

private:
    Ref<ParticleEmitter> mParticlesIdle;
};
