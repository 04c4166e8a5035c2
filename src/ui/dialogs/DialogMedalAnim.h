#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Animator;
class Image;
class Sprite;

/// The medal of the level-won dialog: grey at first, then stamped in colour.
class DialogMedalAnim : public Component {
public:
    void Show(const std::shared_ptr<Sprite>& medalSprite);
    void Play();
    void Hide() { Reset(); }
    void Reset();

    void Describe(Fields& fields) override;

private:
    void SetParticles(bool on);

    Ref<Animator> mAnimator;
    std::vector<Ref<SceneObject>> mParticles;
    Ref<Image> mDisabledImage;
    Ref<Image> mEnabledImage;
};
