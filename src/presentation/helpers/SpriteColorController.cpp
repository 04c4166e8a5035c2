#include "presentation/helpers/SpriteColorController.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(SpriteColorController);

void SpriteColorController::Describe(Fields& fields) {
    FIELD(mSprites);
}

Color SpriteColorController::GetCurrentColor() const {
    return !mSprites.empty() && mSprites.front() ? mSprites.front()->mColor : WHITE;
}

void SpriteColorController::SetColor(Color col, float seconds, float delay) {
    StopAllRoutines();
    if (seconds > 0)
        StartRoutine(Fade(GetCurrentColor(), col, seconds, delay));
    else
        Apply(col);
}

void SpriteColorController::FadeOut(float seconds) {
    SetColor(GetCurrentColor().WithAlpha(0), seconds, 0);
}

void SpriteColorController::FadeIn(float seconds, bool resetAlpha, float delay) {
    if (resetAlpha)
        Apply(GetCurrentColor().WithAlpha(0));
    SetColor(GetCurrentColor().WithAlpha(1), seconds, delay);
}

void SpriteColorController::Apply(Color color) {
    for (SpriteRenderer* sprite : mSprites)
        if (sprite)
            sprite->mColor = color;
}

Routine SpriteColorController::Fade(Color from, Color to, float seconds, float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    for (float time = 0; time < seconds;) {
        time += Time::Delta();
        Apply(Lerp(from, to, time / seconds));
        co_await NextFrame();
    }
}
