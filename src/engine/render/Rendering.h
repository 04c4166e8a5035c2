#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/gpu/Gpu.h"

/// Draws the frame: the cameras in their order, with the overlays among them. Until a frame is drawn, nothing in this
/// folder needs a graphics context.
class Rendering {
public:
    /// Cameras up to this order draw the world, which can be multisampled and coarser than the window. Overlays and
    /// later cameras draw straight to the window.
    static constexpr int OVERLAY_ORDER = 100;

    /// Draws over the world for as long as it exists, in the order of creation. It is handed the window's size.
    class Overlay {
    public:
        explicit Overlay(std::function<void(Int2)> draw);
        Overlay(const Overlay&) = delete;
        Overlay& operator=(const Overlay&) = delete;
        ~Overlay();

    private:
        friend Rendering;
        std::function<void(Int2)> mDraw;
    };

    /// Samples for each pixel of the world; 0, as at first, for no multisampling.
    static void SetSamples(int samples);
    static int Samples();

    /// The share of the window's width and height at which the world is drawn. 1 at first, and at most.
    static void SetResolutionScale(float scale);
    static float ResolutionScale();

    /// Draws to the window, without presenting. False where there can be no graphics.
    static bool DrawFrame();
    static void ShowFrame();             ///< Draws and presents.
    static std::uint64_t FramesDrawn();  ///< By `DrawFrame`, since the start.

    /// Draws the frame as it stands and reads it back, whole or the part of `area` that is on the screen.
    static std::optional<Bitmap> Capture(std::optional<PixelRect> area = {});
    static std::optional<std::string> CapturePng(std::optional<PixelRect> area = {});  ///< The bytes of the file.
    static std::optional<std::string> CaptureEnlargedPng(int factor);  ///< Drawn at 1 to 8 times the screen's size.
};
