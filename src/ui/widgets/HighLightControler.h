#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Button;

/// A tutorial's spotlight: a circle that grows over something and can be pressed. Sizes are in canvas units.
class HighLightControler : public Component {
public:
    using Action = std::function<void()>;

    // Both replace what a press on the circle does; an empty action leaves nothing.
    void SetAnchorPos(Vec2 pos, bool animate, Action highlightClick);  ///< Screen pixels.
    void SetWorldPos(Vec2 pos, bool animate, Action circleClick);      ///< It then follows the main camera's view.
    void ResetPosition();

    void WantedSize(Vec2 size);     ///< For the next animation.
    void ChangeSize(Vec2 newSize);  ///< Animates from the present size.
    void SetSize(Vec2 size);
    void StartAnim() { mOpening = mOpeningDuration; }

    void Open();
    void Close();
    void Hide() { SetSize({0, 0}); }
    void Show();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void Arm(bool animate, Action click);
    void FollowWorldPoint();
    void Animate(Vec2 from, Vec2 to);

    float mOpeningDuration = 0.2f;  // seconds
    Ref<Button> mCircleButton;
    Vec2 mSize{400, 400};

    bool mWorldSpacePos = false;
    Vec3 mWorldPos{};
    Vec2 mStartSize{0, 1};  // not quite closed, so that a first `Open` opens
    Vec2 mDestSize{};
    float mOpening = 0;  // seconds left
    Vec3 mStartPosition{};
};
