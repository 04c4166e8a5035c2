#include "presentation/helpers/EasyAnimatorDisabler.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"

REGISTER_COMPONENT(EasyAnimatorDisabler);

void EasyAnimatorDisabler::Describe(Fields& fields) {
    OPERATION(DisableAnimator);
    OPERATION(EnableAnimator);
    OPERATION_WITH(std::string, PlayAnim);
}

Animator* EasyAnimatorDisabler::FindAnimator() {
    if (!_animatorCompCache)
        _animatorCompCache = GetComponent<Animator>();
    return _animatorCompCache;
}

void EasyAnimatorDisabler::DisableAnimator() {
    if (Animator* animator = FindAnimator())
        animator->SetEnabled(false);
}

void EasyAnimatorDisabler::EnableAnimator() {
    if (Animator* animator = FindAnimator())
        animator->SetEnabled(true);
}

void EasyAnimatorDisabler::PlayAnim(std::string_view anim_name) {
    EnableAnimator();
    if (Animator* animator = FindAnimator())
        animator->Play(anim_name);
}
