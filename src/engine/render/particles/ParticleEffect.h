#pragma once

#include <memory>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/assets/Asset.h"

class Sprite;

/// What an emitter sends out. A `Vec2` is a range that each particle draws from: [least, most], or one number.
class ParticleEffect : public Asset {
public:
    enum class Shape {
        Sphere,  ///< From within `mRadius`, outwards.
        Cone,    ///< From a disc of `mRadius`, upwards, leaning out by at most `mAngle`.
        Ring,    ///< From the rim of that disc, leaning out by exactly `mAngle`.
        Box,     ///< From within `mBoxSize`, upwards.
    };

    struct Burst {
        float time = 0;
        int count = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Read(const DataValue& data) override;

    float mDuration = 1;  ///< Seconds of emission, or of one round of it.
    bool mLoops = false;
    float mRate = 0;  ///< Particles a second.
    std::vector<Burst> mBursts;
    int mMostParticles = 64;

    Shape mShape = Shape::Sphere;
    float mRadius = 0;
    float mAngle = 25;  ///< Degrees from straight up.
    Vec3 mBoxSize{1};

    Vec2 mLifetime{1};  ///< Seconds.
    Vec2 mSpeed{1};
    Vec2 mSize{0.1f};            ///< The sprite's width in the world.
    Vec2 mRotation{0};           ///< Degrees.
    Vec2 mSpin{0};               ///< Degrees a second.
    std::vector<Color> mColors;  ///< Each takes one of them; white if there are none.
    float mGravity = 0;          ///< Units a second squared, downwards.
    float mDrag = 0;             ///< How fast the speed dies away, per second.
    Curve mSizeOverLife{1.0f};
    Gradient mColorOverLife;

    std::shared_ptr<const Sprite> mSprite;  ///< A square without one.
    bool mLiesFlat = false;                 ///< Level, like a ripple; otherwise turned to the camera.
    bool mFollowsEmitter = false;           ///< Otherwise particles stay where they are when it moves or scales.
};
