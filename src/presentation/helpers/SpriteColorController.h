#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// Gives some sprites one colour, at once or by a fade. Each request ends the fade before it.
class SpriteColorController : public Component {
public:
    void SetColor(Color col, float seconds, float delay);  ///< What takes no time is not delayed either.
    Color GetCurrentColor() const;                         ///< That of the first sprite; white without one.
    void FadeOut(float seconds);
    void FadeIn(float seconds, bool resetAlpha, float delay);

    void Describe(Fields& fields) override;

private:
    void Apply(Color color);
    Routine Fade(Color from, Color to, float seconds, float delay);

    std::vector<Ref<SpriteRenderer>> mSprites;
};
