#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class MapTheme;
class Renderer;

/// The water behind the menu. It goes with the camera, and takes the colours of the island in view.
class MapSea : public Component {
public:
    /// From `x` on, the water is that theme's. Call it from left to right.
    void AddWaters(float x, std::shared_ptr<const MapTheme> theme) { mWaters.push_back({x, std::move(theme)}); }

    void Describe(Fields& fields) override;
    void OnAfterFrame() override;

private:
    struct Waters {
        float from;
        std::shared_ptr<const MapTheme> theme;
    };

    Ref<Renderer> mSurface;
    std::vector<Waters> mWaters;
};
