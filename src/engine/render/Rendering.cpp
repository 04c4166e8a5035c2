/*
 * Draws a frame in three layers: the world at its own resolution and sample count, then the
 * overlays, then late cameras straight onto the window. DrawFrame sorts the cameras and splits
 * them by order; DrawWorld draws the first group to a surface and copies it to the window.
 * Captures run the same DrawFrame and read the pixels back without presenting them. Settings,
 * overlays and targets are kept between frames in static state.
 */
#include "engine/render/Rendering.h"

#include "engine/assets/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/materials/ShaderFile.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace {

constexpr float COARSEST_SCALE = 0.1f;
constexpr int LARGEST_ENLARGEMENT = 8;

int sSamples = 0;
std::uint64_t sFramesDrawn = 0;
float sResolutionScale = 1;
std::vector<Rendering::Overlay*> sOverlays;

/// Where the world is drawn: a multisampled target copied straight to the window when the driver allows it, else a
/// plain target (with the multisampled one copied into it first) copied to the window. The window has no depth buffer.
class WorldSurface {
public:
    void Prepare(Int2 window) {
        mWindow = window;
        // A 1920x1080 window at scale 0.5 gives 960x540. The lower limit of 1 keeps the target
        // from being empty when the window is.
        mSize = glm::max(Int2(glm::round(Vec2(window) * sResolutionScale)), 1);
        const bool isMultisampled = sSamples > 0;
        // The direct copy is taken when no scaling is left to do, the window is framebuffer 0 and
        // the driver has not refused before.
        mGoesStraightToWindow = isMultisampled && mSize == window && Gpu::WindowFramebuffer() == 0 && !sWindowRefuses;
        const auto alpha =
            mGoesStraightToWindow && !Gpu::WindowKeepsAlpha() ? RenderTarget::Alpha::None : RenderTarget::Alpha::Kept;
        // A new multisampled target may have another format, so the driver's answer to the old one
        // no longer counts.
        if (Keep(mMultisampled, isMultisampled, sSamples, RenderTarget::Depth::Kept, alpha))
            mIsTried = false;
        // Only copied into when the world is multisampled, so then it needs no depth of its own.
        Keep(mPlain, !mGoesStraightToWindow, 0, isMultisampled ? RenderTarget::Depth::None : RenderTarget::Depth::Kept,
             RenderTarget::Alpha::Kept);
    }

    Int2 Size() const { return mSize; }

    // Prepare has to run first; it leaves at least one of the two targets in place, and the
    // multisampled one is preferred.
    void Bind() const { (mMultisampled ? *mMultisampled : *mPlain).Bind(); }

    /// Leaves the window bound. False when the driver refused to resolve into the window: then nothing was shown, and
    /// from the next `Prepare` on the world goes through the plain target.
    bool Show() {
        if (mGoesStraightToWindow) {
            // Errors are looked for just at the first copy from each multisampled target. The
            // check before the copy gives an earlier refused call its own log line, so that it is
            // not blamed on the copy.
            const bool isTried = std::exchange(mIsTried, true);
            if (!isTried && Gpu::Failed())
                Log::Error("A drawing call was refused");
            mMultisampled->CopyToWindow(mWindow);
            if (!isTried && Gpu::Failed()) {
                // Shared and never set back, so from here on no surface tries the direct way
                // again.
                sWindowRefuses = true;
                Log::Warning("The driver cannot resolve the world straight into the window; it goes through a copy");
                return false;
            }
        } else {
            if (mMultisampled)
                mMultisampled->CopyTo(*mPlain);
            mPlain->CopyToWindow(mWindow);
        }
        Gpu::BindWindow(mWindow);
        return true;
    }

private:
    /// Whether it made a new target.
    bool Keep(std::optional<RenderTarget>& target, bool isNeeded, int samples, RenderTarget::Depth depth,
              RenderTarget::Alpha alpha) const {
        if (!isNeeded) {
            target.reset();
            return false;
        }
        if (target && target->Size() == mSize && target->Samples() == samples && target->DepthKept() == depth &&
            target->AlphaKept() == alpha)
            return false;
        target.emplace(mSize, samples, depth, alpha);
        return true;
    }

    static inline bool sWindowRefuses = false;

    Int2 mWindow{};
    Int2 mSize{};
    bool mGoesStraightToWindow = false;
    bool mIsTried = false;  // whether the driver took a copy to the window from the multisampled target as it is
    std::optional<RenderTarget> mMultisampled;
    std::optional<RenderTarget> mPlain;
};

void DrawDepthIfRead(DrawList& list, Int2 pixels) {
    constexpr std::string_view UNIFORM = "uCameraDepth";
    static std::optional<RenderTarget> sTarget;
    // The shader is loaded once something reads the picture; without a reader or the shader, no
    // depth is drawn.
    const auto shader = list.AnyShaderReads(UNIFORM) ? Resources::Load<ShaderFile>("Shaders/CameraDepth") : nullptr;
    if (!shader)
        return;
    if (!sTarget || sTarget->Size() != pixels)
        sTarget.emplace(pixels);
    sTarget->Bind();
    // White is 1 in red, the farthest distance, which is what pixels without an opaque object
    // should read.
    Gpu::Clear(WHITE);
    list.DrawOpaque(*shader);
    list.ViewValues().SetTexture(UNIFORM, sTarget->Picture());
}

/// Draws to its target, or else to a surface of `pixels` that `bindSurface` binds.
void DrawCamera(const Camera& camera, Int2 pixels, const std::function<void()>& bindSurface) {
    static DrawList sList;
    if (camera.mTarget)
        pixels = camera.mTarget->Size();
    sList.Gather(camera, pixels);
    if (camera.mOffersDepth)
        DrawDepthIfRead(sList, pixels);
    // The surface is bound this late because drawing the depth picture binds a target of its own.
    camera.mTarget ? camera.mTarget->Bind() : bindSurface();
    if (camera.mClear != Camera::Clear::Nothing)
        Gpu::Clear(camera.mClear == Camera::Clear::Color ? std::optional(camera.mBackground) : std::nullopt);
    sList.Draw(camera.mReplacementShader.get());
}

void DrawWorld(std::span<Camera* const> cameras, Int2 window) {
    static WorldSurface sWorld;
    // A refused copy sets the flag that makes the next Prepare choose the plain target, and that
    // path reports success, so the second round ends the loop.
    do {
        sWorld.Prepare(window);
        const auto first = std::ranges::find(cameras, nullptr, &Camera::mTarget);
        // If no camera draws to the surface, or the first that does leaves the old colours, the
        // last frame would show through; black is laid down first.
        if (first == cameras.end() || (*first)->mClear != Camera::Clear::Color) {
            sWorld.Bind();
            Gpu::Clear(BLACK);
        }
        for (const Camera* camera : cameras)
            DrawCamera(*camera, sWorld.Size(), [] { sWorld.Bind(); });
    } while (!sWorld.Show());  // at most twice
}

}  // namespace

Rendering::Overlay::Overlay(std::function<void(Int2)> draw) : mDraw(std::move(draw)) {
    // The list holds the address, so overlays draw in the order they were made, and the destructor
    // must take it out again.
    sOverlays.push_back(this);
}

Rendering::Overlay::~Overlay() {
    std::erase(sOverlays, this);
}

void Rendering::SetSamples(int samples) {
    sSamples = samples > 1 ? samples : 0;
}

int Rendering::Samples() {
    return sSamples;
}

void Rendering::SetResolutionScale(float scale) {
    // Keeps the scale within 0.1 to 1: 3 becomes 1 and 0 becomes 0.1. Comparing this way round
    // also turns NaN into the coarsest scale.
    sResolutionScale = scale > COARSEST_SCALE ? std::min(scale, 1.0f) : COARSEST_SCALE;
}

float Rendering::ResolutionScale() {
    return sResolutionScale;
}

bool Rendering::DrawFrame() {
    if (!ThePlatform().window->UseGraphics())
        return false;
    ++sFramesDrawn;
    Gpu::Counts() = {};
    const Int2 window = Screen::Size();
    // Sorting works on a copy, since the order of the enabled list decides which camera is the
    // main one. The sort is stable, so cameras of equal order draw in the order they were enabled.
    std::vector<Camera*> cameras = Camera::AllEnabled();
    std::ranges::stable_sort(cameras, {}, &Camera::mOrder);
    // A camera whose order equals the limit still belongs to the world; just those above it come
    // after the overlays.
    const auto late = std::ranges::upper_bound(cameras, OVERLAY_ORDER, {}, &Camera::mOrder);

    DrawWorld({cameras.begin(), late}, window);
    for (const Overlay* overlay : sOverlays) {
        overlay->mDraw(window);
        // Whatever clipping an overlay leaves behind would otherwise cut the next one or the late
        // cameras.
        Gpu::SetScissor({});
    }
    for (const Camera* camera : std::span(late, cameras.end()))
        DrawCamera(*camera, window, [window] { Gpu::BindWindow(window); });
    // A late camera may have left its own target bound, and Capture reads pixels right after this.
    Gpu::BindWindow(window);
    return true;
}

std::uint64_t Rendering::FramesDrawn() {
    return sFramesDrawn;
}

void Rendering::ShowFrame() {
    if (DrawFrame())
        ThePlatform().window->Present();
}

std::optional<Bitmap> Rendering::Capture(std::optional<PixelRect> area) {
    // The area is cut to the screen: origin (-10, 0) with size (50, 20) leaves 40x20 pixels from
    // (0, 0). If nothing is left, no frame is drawn.
    const Int2 from = area ? glm::max(area->origin, 0) : Int2{};
    const Int2 to = area ? glm::min(area->origin + area->size, Screen::Size()) : Screen::Size();
    if (to.x <= from.x || to.y <= from.y || !DrawFrame())
        return std::nullopt;
    Bitmap picture = Gpu::ReadPixels({from, to - from});
    // Drawing can leave any alpha in the window, so the picture is made fully opaque.
    for (Pixel& pixel : picture.pixels)
        pixel.a = UINT8_MAX;
    return picture;
}

std::optional<std::string> Rendering::CapturePng(std::optional<PixelRect> area) {
    const std::optional<Bitmap> picture = Capture(area);
    return picture ? ImageCodec::EncodePng(*picture) : std::nullopt;
}

std::optional<std::string> Rendering::CaptureEnlargedPng(int factor) {
    // Checked here as well as in DrawFrame, because the target below is made before DrawFrame
    // runs.
    if (!ThePlatform().window->UseGraphics())
        return std::nullopt;
    std::optional<std::string> png;
    // Set before Screen::Size() is read for the target, and put back to 1 afterwards so that later
    // frames have their usual size.
    Screen::SetEnlargement(std::clamp(factor, 1, LARGEST_ENLARGEMENT));
    RenderTarget(Screen::Size(), 0, RenderTarget::Depth::None).StandInForWindow([&] { png = CapturePng(); });
    Screen::SetEnlargement(1);
    return png;
}
