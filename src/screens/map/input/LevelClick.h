#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerEvent.h"

class Button;
class LevelSelect3D;
struct LevelDefData;

/// Turns a tap on the level map into a level's launch, or a knock on a door.
class LevelClick : public Component, public PressHandler {
public:
    /// Sends the avatar to the node and launches its level, or rattles it if it is locked. Nothing for null.
    static void ClickOnLevel(LevelSelect3D* levelSelector);
    static void LaunchLevel(const LevelDefData& levelDefData);

    /// What the main camera sees at a screen point, or null.
    static const SceneObject* ObjectAt(Vec2 point);

    void Describe(Fields& fields) override;
    void OnClick(const PointerEvent& event) override;

private:
    std::vector<Ref<Button>> mBackToPlayerImg;  // They lie over the map, and keep their taps.
};
