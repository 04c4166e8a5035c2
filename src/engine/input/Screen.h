#pragma once

#include "engine/math/Geometry.h"

/// The window as the game sees it, in pixels from the bottom left. It can change between any two frames.
namespace Screen {

Int2 Size();
int Width();
int Height();
bool IsPortrait();  ///< A square counts as portrait.
float Dpi();        ///< 0 when unknown.
Rect SafeArea();    ///< The part that no cut-out covers.

/// For a capture that is larger than the window: the screen passes for that many times as wide and high.
void SetEnlargement(int factor);
void Reset();  ///< Not enlarged, at the first frame rate.

/// The main loop sleeps so as not to exceed this many frames a second. 60 at first; 0 or less leaves it to the display.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

}  // namespace Screen
