#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Morvane {

/// Follows a target: rigidly, as if it were its child, or by chasing it in the XY plane.
class EasyFollow : public Component {
public:
    void ForceApply();

    void Describe(Fields& fields) override;
    void OnFrame() override { ForceApply(); }

    Ref<Transform> mTargetTransform;
    bool mActAsCustomChild = false;
    bool mUseCustomParentPosition = true;
    bool mUseCustomParentOrient = false;
    bool mUseCustomParentScale = false;
    bool mKeepZPos = true;

    float mSpeed = 1;     ///< Units a second when linear, else the share of the way a second.
    float mStopDist = 0;  ///< It chases no closer than this; never, if negative.
    bool mLinear = false;

private:
    void CopyTarget();
    void ChaseTarget();
};

}  // namespace Morvane
