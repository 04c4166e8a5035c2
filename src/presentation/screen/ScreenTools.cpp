/*
 * Converts screen positions and sizes between pixels, shares of the screen, panel units and
 * inches, and triggers short vibrations. What depends on density goes through Dpi, whose default
 * keeps the division by it away from zero.
 */
#include "presentation/screen/ScreenTools.h"

#include "core/GameManager.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/UiRect.h"
#include "platform/Platform.h"

namespace {

constexpr std::array<float, 6> DPI_BUCKETS{120, 160, 240, 320, 480, 640};
constexpr std::array<float, 6> DPI_FACTORS{0.75f, 1, 1.5f, 2, 2.75f, 3.5f};

void Vibrate(int milliseconds) {
    if (const auto& vibrate = ThePlatform().device.vibrate)
        vibrate(milliseconds);
}

}  // namespace

float DpiTool::Dpi() {
    return Screen::Dpi() > 0 ? Screen::Dpi() : DEFAULT_DPI;
}

// A density between two buckets takes the factor of the higher one: 200 finds 240 and gives 1.5,
// while exactly 160 gives 1.
float DpiTool::getDensityFactor() {
    const auto bucket = std::ranges::lower_bound(DPI_BUCKETS, Dpi());
    return bucket == DPI_BUCKETS.end() ? 1 : DPI_FACTORS[bucket - DPI_BUCKETS.begin()];
}

Vec2 DpiTool::GetScreenNormalizedPosition(Vec2 screenPosition) {
    return screenPosition / Vec2(Screen::Size());
}

// On a portrait screen a landscape panel size is turned first, so 1920 by 1080 is used as 1080 by
// 1920. When normalizing, the panel size plays no part.
Vec2 DpiTool::GetCanvasRelativePosition(Vec2 screenPosition, Vec2 panelSize, bool normalize) {
    if (Screen::Width() < Screen::Height() && panelSize.x > panelSize.y)
        std::swap(panelSize.x, panelSize.y);
    return GetScreenNormalizedPosition(screenPosition) * (normalize ? Vec2(1) : panelSize);
}

Vec2 DpiTool::GetCanvasRelativePosition(Vec2 screenPosition, UiRect& panel) {
    return GetCanvasRelativePosition(screenPosition, panel.Size(), false);
}

// Flipping y swaps the edges, so the old maximum yields the new minimum. On a screen 1000 high,
// 100 to 300 becomes 700 to 900.
Rect DpiTool::RectTransformToScreenSpace(UiRect& rect) {
    const auto [min, max] = rect.ScreenRect();
    return {{min.x, Screen::Height() - max.y}, {max.x, Screen::Height() - min.y}};
}

// 1080 by 1920 pixels have a diagonal of about 2203, which at 400 dots per inch makes 5.5 inches.
float ScreenTool::DeviceDiagonalSizeInInches() {
    const GameManager* game = GameManager::sInstance;
    const Vec2 size = game ? Vec2(game->mScreenSizeWidth, game->mScreenSizeHeight) : Vec2(Screen::Size());
    return glm::length(size) / DpiTool::Dpi();
}

Vec2 ScreenTool::SwitchToRectTransform(UiRect& from, UiRect& to) {
    return to.AnchoredPosition() + to.ScreenToLocal(from.GetTransform().Position());
}

void VibrationTool::VibrateSmall() {
    Vibrate(20);
}

void VibrationTool::VibrateCancel() {
    Vibrate(10);
}
