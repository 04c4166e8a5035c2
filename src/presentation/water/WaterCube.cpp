/*
 * Compares the water's height with the platform's and, from the difference, grows or resets the
 * cube and shows, sizes and places the foam ripple. The water level comes from the shared
 * WaterPosManager, without which nothing is updated. Once platform and water are both still and
 * the minimum time has passed, frames are skipped.
 */
#include "presentation/water/WaterCube.h"

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "presentation/water/WaterPosManager.h"

REGISTER_COMPONENT(WaterCube);

void WaterCube::Describe(Fields& fields) {
    FIELD(mCubeTrans);
    FIELD(mRippleTrans);
    FIELD(mRippleRenderer);
}

void WaterCube::OnFrame() {
    const WaterPosManager* water = WaterPosManager::sInstance;
    if (!water)
        return;
    // A platform can fall and come back at any time, and its foam must not stay where it was left.
    const float height = GetTransform().Position().y;
    // The exchange also stores the new height, so it has to run before the early return below.
    const bool hasMoved = height != std::exchange(mLastHeight, height);
    if (!hasMoved && !water->IsMoving() && mTimeActivated > mTimeActivatedMin)
        return;
    mTimeActivated += Time::Delta();
    const float relativeHeight = water->Height() - height;
    if (mCubeTrans)
        UpdateCube(relativeHeight);
    if (mRippleTrans && mRippleRenderer)
        UpdateRipple(relativeHeight, water->Height());
}

void WaterCube::UpdateCube(float relativeHeight) {
    constexpr float NEARLY_GROWN = 0.95f;
    const float height = mCubeTrans->LocalScale().y;
    if (relativeHeight >= mWaterLevelScaleFloor && height < 1) {
        // Each frame closes a share of the gap, from 0.5 to 0.51 at a delta of 0.02. That alone
        // would hardly ever arrive at 1, hence the snap above 0.95.
        const float grown = Lerp(height, 1.0f, Time::Delta());
        mCubeTrans->SetLocalScale({1, grown > NEARLY_GROWN ? 1 : grown, 1});
    } else if (relativeHeight < mWaterLevelScaleFloor && height > mBaseCubeScale) {
        // Shrinking is immediate, unlike growing.
        mCubeTrans->SetLocalScale({1, mBaseCubeScale, 1});
    }
}

void WaterCube::UpdateRipple(float relativeHeight, float waterHeight) {
    constexpr float SMALLEST_RIPPLE = 0.5f;
    const bool shows = relativeHeight > mWaterLevelDistMaxTranslate && relativeHeight <= mWaterLevelDistTranslate;
    mRippleRenderer->SetEnabled(shows);
    if (!shows)
        return;
    // Halfway between the two distances the growth is 0.5 and the ripple's scale 0.75.
    const float growth = InverseLerp(mWaterLevelDistStartscale, mWaterLevelDistEndscale, relativeHeight);
    mRippleTrans->SetLocalScale(Vec3(Lerp(SMALLEST_RIPPLE, 1.0f, growth)));
    const Vec3 position = mRippleTrans->Position();
    // The world position is set, so the foam stays at the water's surface whatever the platform's
    // own height.
    mRippleTrans->SetPosition({position.x, waterHeight + mTranslateDecal, position.z});
}
