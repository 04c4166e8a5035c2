#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

class Mesh;

/// The land of one theme on the level map: the files of assets/Resources/Lands.
class MapTheme : public Asset {
public:
    void Describe(Fields& fields) override;

    Color mSea;      ///< At the top of the screen,
    Color mDeepSea;  ///< and at its bottom.
    Color mFoam;
    Color mGround;
    Color mPatch;   ///< Spots on the ground.
    Color mLip;     ///< Where the ground hangs over the cliff.
    Color mShadow;  ///< Under what stands on the ground.
    Color mCliff;
    Color mPlank;  ///< Of the bridge that leads to it.

    // Each is picked from at random; list a mesh twice to see more of it. They stand on y = 0.
    std::vector<std::shared_ptr<const Mesh>> mTall;
    std::vector<std::shared_ptr<const Mesh>> mLow;
    std::vector<std::shared_ptr<const Mesh>> mAfloat;
};
