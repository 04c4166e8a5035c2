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

/// Whether the object is to be active.
class EnableDisableOnBuild final : public Component {
public:
    void Describe(Fields& fields) override;

    bool mWantedStateOnBuild = false;
    bool mWantedStateOnEdit = false;
};

/// Means nothing on this platform.
class DisableIfIOS final : public Component {};
