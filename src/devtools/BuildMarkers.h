#pragma once

#include "engine/scene/Component.h"

// Notes on scene objects for whatever packages the game. The game itself only complains of one that was left in.

/// In no package.
class DeleteOnBuild final : public Component {
public:
    void OnStart() override;
};

/// In no package for players.
class DeleteOnLiveBuild final : public Component {
public:
    void OnStart() override;
};
