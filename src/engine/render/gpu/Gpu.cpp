/*
 * Sets the OpenGL state that drawing, clearing and reading back share. The state stays in the
 * context until it is set again, so each draw depends on what was last set here. What is meant for
 * the window goes through WindowFramebuffer, which a render target can point at itself for a
 * while. The counts are one shared object that callers add to.
 */
#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

}  // namespace

void Gpu::SetState(const DrawState& state) {
    Switch(GL_BLEND, state.blend != Blend::Opaque);
    // Colours arrive multiplied by their alpha, so the source factor is one in both cases.
    // Half-transparent white over black is 0.5 + 0 * (1 - 0.5) = 0.5.
    glBlendFunc(GL_ONE, state.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // OpenGL writes no depth while the test is off. A state that only writes therefore turns the
    // test on and lets everything pass with GL_ALWAYS.
    Switch(GL_DEPTH_TEST, state.testsDepth || state.writesDepth);
    glDepthFunc(state.testsDepth ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.writesDepth);
    Switch(GL_CULL_FACE, state.cullsBackFaces);
    glFrontFace(GL_CW);
}

void Gpu::SetScissor(std::optional<PixelRect> rect) {
    Switch(GL_SCISSOR_TEST, rect.has_value());
    if (rect)
        glScissor(rect->origin.x, rect->origin.y, std::max(rect->size.x, 0), std::max(rect->size.y, 0));
}

unsigned& Gpu::WindowFramebuffer() {
    static unsigned framebuffer = 0;
    return framebuffer;
}

void Gpu::BindWindow(Int2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, WindowFramebuffer());
    glViewport(0, 0, size.x, size.y);
}

bool Gpu::WindowKeepsAlpha() {
    // Every window is opened with the same attributes.
    static const bool sKeepsAlpha = [] {
        GLint bits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &bits);
        return bits > 0;
    }();
    return sKeepsAlpha;
}

bool Gpu::Failed() {
    constexpr int MOST_ERRORS_KEPT = 8;  // a driver keeps a few at most; a lost context can report one for ever
    bool failed = false;
    // OpenGL can hold several error flags, and each glGetError takes away one. They are drained so
    // that the next call reports only newer errors.
    for (int i = 0; i < MOST_ERRORS_KEPT && glGetError() != GL_NO_ERROR; ++i)
        failed = true;
    return failed;
}

void Gpu::Clear(std::optional<Color> color) {
    // glClear obeys the depth mask, so a previous state that writes no depth would leave the old
    // depth in place. The mask stays on afterwards.
    glDepthMask(GL_TRUE);
    // Multiplied by alpha like all other colours: red at alpha 0.5 is cleared to (0.5, 0, 0, 0.5).
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Bitmap Gpu::ReadPixels(PixelRect rect) {
    Bitmap bitmap(rect.size);
    glReadPixels(rect.origin.x, rect.origin.y, rect.size.x, rect.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return bitmap;
}

void Gpu::Finish() {
    glFinish();
}

DrawCounts& Gpu::Counts() {
    static DrawCounts sCounts;
    return sCounts;
}
