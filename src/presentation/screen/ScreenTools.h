#pragma once

#include "engine/math/Geometry.h"

class UiRect;

namespace DpiTool {

inline constexpr float DEFAULT_DPI = 160;

float Dpi();               ///< The screen's, or `DEFAULT_DPI` when it does not tell.
float getDensityFactor();  ///< Pixels to a density-independent unit, in the usual steps.

Vec2 GetScreenNormalizedPosition(Vec2 screenPosition);
Vec2 GetCanvasRelativePosition(Vec2 screenPosition, Vec2 panelSize, bool normalize);
Vec2 GetCanvasRelativePosition(Vec2 screenPosition, UiRect& panel);

/// In pixels from the top left, unlike every other screen position.
Rect RectTransformToScreenSpace(UiRect& rect);

}  // namespace DpiTool

namespace ScreenTool {

float DeviceDiagonalSizeInInches();

/// The anchored position that would put `to` where `from` is.
Vec2 SwitchToRectTransform(UiRect& from, UiRect& to);

}  // namespace ScreenTool

/// Both do nothing on a device without a vibrator.
namespace VibrationTool {

void VibrateSmall();
void VibrateCancel();

}  // namespace VibrationTool
