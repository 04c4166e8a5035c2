#include "presentation/motion/CodeAnimationController.h"

#include "engine/scene/Describe.h"

REGISTER_COMPONENT(CodeAnimationController);

void CodeAnimationController::Describe(Fields& fields) {
    FIELD(mAnimationList);
    FIELD(mTarget);
}

void CodeAnimationController::Play(std::string_view name, Vec2 direction, CodeAnimation::Override lastKeyFrameOverrideY,
                                   CodeAnimation::Override lastKeyFrameOverrideXZ) {
    if (name.empty() || !mTarget)
        return;
    Stop(true);
    const auto named = std::ranges::find(mAnimationList, name, &CodeAnimation::Name);
    if (named == mAnimationList.end())
        return;
    mCurrentAnimation = &*named;
    mCurrentAnimation->Init(*mTarget, direction, lastKeyFrameOverrideY, lastKeyFrameOverrideXZ);
}

void CodeAnimationController::Stop(bool goToEnd) {
    if (mCurrentAnimation)
        std::exchange(mCurrentAnimation, nullptr)->Stop(goToEnd);
}

void CodeAnimationController::OnFrame() {
    if (mCurrentAnimation)
        mCurrentAnimation->Play();
}
