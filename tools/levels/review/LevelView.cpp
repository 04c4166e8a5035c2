/*
 * Works out what the level scene's camera would show, without drawing anything. The constructor
 * places the camera from the level's framing and collects boxes for whatever can stand in the way.
 * Points are then projected to shares of the screen, and sight is tested with lines from a cube's
 * upper face to the eye. Positions are all in world units until OnScreen converts them.
 */
#include "review/LevelView.h"

#include "level/grid/LevelFraming.h"

namespace {

using Block = LevelView::Block;

// The camera of Scenes/Levels. A test holds these against the real one.
constexpr Vec3 CAMERA_ANGLES{40, 45, 0};
constexpr float FIELD_OF_VIEW = 30;
constexpr float DISTANCE_ZOOM_FACTOR = 3.9f;
constexpr float AIM_BELOW_CENTER = 0.4f;
constexpr Int2 SCREEN{1080, 1920};

constexpr float HUD_TOP = 0.13f;  // Shares of the screen's height.
constexpr float HUD_BOTTOM = 0.10f;

struct Shape {
    float width, height;
    // Measured from the cube's upper face to the bottom of the shape; negative values reach down
    // into the cube.
    float lift = 0;
};
constexpr Shape BOULDER{0.7f, 0.8f};
constexpr Shape DOOR{0.72f, 0.75f};
constexpr Shape PICKUP{0.3f, 0.6f, 0.35f};
constexpr Shape PLAYER{0.6f, 0.9f};

constexpr float SAMPLES[] = {-0.39f, -0.13f, 0.13f, 0.39f};  // Across a face, each way.

// The angle spans the height, and the width follows from the screen's shape. At depth 10 the half
// height is 10 * tan(15°), about 2.68, and the half width 2.68 * 1080 / 1920, about 1.51.
Vec2 HalfViewAt(float depth) {
    return depth * std::tan(glm::radians(FIELD_OF_VIEW / 2)) * Vec2(SCREEN) / static_cast<float>(SCREEN.y);
}

Block On(Int3 cube, Shape shape) {
    const Vec3 foot = LevelView::TopOf(cube) + WORLD_UP * shape.lift;
    const float half = shape.width / 2;
    return {foot - Vec3(half, 0, half), foot + Vec3(half, shape.height, half)};
}

// Along the line, 0 is `from` and 1 is `to`. The line is inside the block while it is between both
// planes of every axis, so the latest entry must come before the earliest exit. The 0.0f leaves
// out blocks behind `from`.
bool Crosses(Vec3 from, Vec3 to, const Block& block) {
    const Vec3 first = (block.min - from) / (to - from);
    const Vec3 second = (block.max - from) / (to - from);
    const Vec3 in = glm::min(first, second);
    const Vec3 out = glm::max(first, second);
    return std::max({in.x, in.y, in.z, 0.0f}) < std::min({out.x, out.y, out.z});
}

}  // namespace

LevelView::LevelView(const LevelData& level) : mRotation(FromEuler(CAMERA_ANGLES)) {
    const Vec3 forward = mRotation * WORLD_FORWARD;
    const LevelFraming framing = LevelFraming::Of(level.Cells(), {forward, SCREEN, DISTANCE_ZOOM_FACTOR, 0});
    // The sign is turned so that the eye lies back along the view direction and CubeWidth can use
    // the distance as a depth.
    mDistance = -framing.distance;
    mEye = framing.center - WORLD_UP * AIM_BELOW_CENTER - forward * mDistance;
    AddTallThings(level);
}

void LevelView::AddTallThings(const LevelData& level) {
    for (const CellData& cell : level.Cells()) {
        // The lift of -1 makes the box the cube itself. Cubes on the bottom floor are left out
        // because they never rise above another cube's upper face.
        if (cell.mPos.y > 0)
            mTallThings.push_back(On(cell.mPos, {1, 1, -1}));
        if (cell.GetProperty<CellPropertyBlockingData>())
            mTallThings.push_back(On(cell.mPos, BOULDER));
        if (cell.GetProperty<CellPropertyDoorData>())
            mTallThings.push_back(On(cell.mPos, DOOR));
    }
    for (const CollectibleData& pickup : level.Collectibles())
        mTallThings.push_back(On(pickup.mPos, PICKUP));
}

Vec2 LevelView::OnScreen(Vec3 point) const {
    // The conjugate undoes the camera's rotation, which leaves the depth in z. Dividing by the
    // half view gives -1 to 1, and the rest shifts that to 0 to 1.
    const Vec3 seen = glm::conjugate(mRotation) * (point - mEye);
    return Vec2(seen) / HalfViewAt(seen.z) / 2.0f + 0.5f;
}

Vec2 LevelView::InCubeWidths(Vec3 point) const {
    return OnScreen(point) * Vec2(SCREEN) / (CubeWidth() * SCREEN.x);
}

bool LevelView::Shows(const Block& block) const {
    // The corners that reach farthest to the left, to the right, down and up.
    const Vec3 corners[] = {
        {block.min.x, block.max.y, block.max.z}, {block.max.x, block.max.y, block.min.z}, block.min, block.max};
    return std::ranges::all_of(corners, [this](Vec3 corner) {
        const Vec2 point = OnScreen(corner);
        // Clamping leaves a point unchanged only if it is inside, here with a height between 0.10
        // and 0.87.
        return point == glm::clamp(point, Vec2(0, HUD_BOTTOM), Vec2(1, 1 - HUD_TOP));
    });
}

bool LevelView::ShowsCube(Int3 cube) const {
    return Shows(On(cube, {1, 0})) && Shows(On(cube, PLAYER));
}

float LevelView::CubeWidth() const {
    // The camera is turned by 45 degrees, so a cube shows its diagonal, the root of 2, across the
    // screen.
    return std::numbers::sqrt2_v<float> / (2 * HalfViewAt(mDistance).x);
}

float LevelView::ShareInSight(Int3 cube) const {
    const Vec3 top = TopOf(cube);
    const auto isInTheWay = [&](Vec3 point, const Block& block) {
        // Anything whose box spans the middle of this face from above counts as the cube's own, so
        // a door or pickup standing on it does not hide it.
        const bool isItsOwn = top.x > block.min.x && top.x < block.max.x && top.z > block.min.z && top.z < block.max.z;
        return !isItsOwn && block.max.y > top.y && Crosses(point, mEye, block);
    };
    float inSight = 0;
    for (const float x : SAMPLES)
        for (const float z : SAMPLES)
            inSight += std::ranges::none_of(mTallThings, std::bind_front(isInTheWay, top + Vec3(x, 0, z)));
    return inSight / (std::size(SAMPLES) * std::size(SAMPLES));
}
