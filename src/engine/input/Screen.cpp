/*
 * Answers from the platform's window at each call, so a resize needs no notice here. Only the
 * enlargement and the target frame rate are kept, and `Reset` puts both back.
 */
#include "engine/input/Screen.h"

#include "platform/Platform.h"
#include "platform/Window.h"

namespace Screen {
namespace {

constexpr int FIRST_FRAME_RATE = 60;

int sTargetFrameRate = FIRST_FRAME_RATE;
int sEnlargement = 1;

}  // namespace

Int2 Size() {
    // `Width`, `Height` and `IsPortrait` build on this, so a window of 800 by 600 enlarged by 2 is
    // 1600 wide.
    return ThePlatform().window->Size() * sEnlargement;
}

void Reset() {
    sTargetFrameRate = FIRST_FRAME_RATE;
    sEnlargement = 1;
}

void SetEnlargement(int factor) {
    sEnlargement = factor;
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

bool IsPortrait() {
    return Height() >= Width();
}

float Dpi() {
    return ThePlatform().window->Dpi();
}

Rect SafeArea() {
    const Window::Insets covered = ThePlatform().window->CoveredEdges();
    return {Vec2(covered.left, covered.bottom), Vec2(Size() - Int2(covered.right, covered.top))};
}

void SetTargetFrameRate(int framesPerSecond) {
    sTargetFrameRate = framesPerSecond;
}

int TargetFrameRate() {
    return sTargetFrameRate;
}

}  // namespace Screen
