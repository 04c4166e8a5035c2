#pragma once

#include "engine/render/Renderer.h"

class Sprite;

/// Draws a sprite in its object's x and y, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    static constexpr float SPRITE_UNITS_PER_WORLD_UNIT = 100;

    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;

    std::shared_ptr<const Sprite> mSprite;
    bool mFacesCamera = false;  ///< Keeps the object's place and size, but not its turn.
};
