#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Animator;

/// Keeps the object's animator switched off between its animations. Without an animator it does nothing.
class EasyAnimatorDisabler : public Component {
public:
    void DisableAnimator();
    void EnableAnimator();
    void PlayAnim(std::string_view anim_name);

    void Describe(Fields& fields) override;

private:
    Animator* FindAnimator();

    Ref<Animator> _animatorCompCache;
};
