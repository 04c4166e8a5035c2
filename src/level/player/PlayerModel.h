#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;
class CharacterPower;
class Renderer;
class Template;

/// The root of a skin's model. It lends the player its animators and its power.
class PlayerModel : public Component {
public:
    void PlaySpikeDeathParticles() const;  ///< Called by its animation.

    void Describe(Fields& fields) override;
    void OnStart() override;

    Ref<Animator> mBaseAnimator;
    Ref<Animator> mFaceAnimator;
    Ref<CharacterPower> mPower;                     ///< None for most skins.
    Ref<Transform> mBubbleMesh;                     ///< The body.
    std::vector<Ref<Renderer>> mCharacterSubParts;  ///< What is drawn besides the body.
};

/// Builds the model of the selected skin under the player, when the scene starts.
class PlayerModelInstancier : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    std::shared_ptr<Template> mBaseModel;  ///< For a skin that has none.
};
