#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "presentation/motion/CodeAnimation.h"

/// Plays named hops on one transform, one at a time.
class CodeAnimationController : public Component {
public:
    /// The hop under way jumps to its end first.
    void Play(std::string_view name, Vec2 direction, CodeAnimation::Override lastKeyFrameOverrideY = {},
              CodeAnimation::Override lastKeyFrameOverrideXZ = {});
    void Stop(bool goToEnd);

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    std::vector<CodeAnimation> mAnimationList;
    Ref<Transform> mTarget;
    CodeAnimation* mCurrentAnimation = nullptr;  // In mAnimationList.
};
