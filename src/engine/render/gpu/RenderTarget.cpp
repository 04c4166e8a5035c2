/*
 * Draws into an offscreen framebuffer and copies the result to another target or to the window. A
 * plain target draws into a texture that shaders can read; a multisampled one draws into
 * renderbuffers, which have to be copied out first. Storage is made on the first Bind, so a target
 * can be created without a context. Copying binds the destination first and then blits from this
 * target into it.
 */
#include "engine/render/gpu/RenderTarget.h"

#include <GLES3/gl3.h>

#include "platform/Log.h"

// One sample counts as none, and a side below 1 pixel becomes 1. A plain target is backed by an
// RGBA texture, so it reports alpha as kept whatever was asked.
RenderTarget::RenderTarget(Int2 size, int samples, Depth depth, Alpha alpha)
    : mSize(glm::max(size, 1)),
      mSamples(samples > 1 ? samples : 0),
      mDepthKept(depth),
      mAlphaKept(mSamples > 0 ? alpha : Alpha::Kept) {
    if (mSamples == 0)
        mPicture = std::make_shared<Texture>(mSize);
}

void RenderTarget::Bind() const {
    // Has to be asked before Get, which creates the name and would make every target look old.
    const bool isNew = !mFramebuffer.Exists();
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer.Get());
    glViewport(0, 0, mSize.x, mSize.y);
    if (isNew)
        Allocate();
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    // Also gives the other target its storage if it was never bound; a blit needs a complete
    // destination.
    other.Bind();
    CopyToBound(other.mFramebuffer.Get(), other.mSize);
}

void RenderTarget::CopyToWindow(Int2 windowSize) const {
    Gpu::BindWindow(windowSize);
    CopyToBound(Gpu::WindowFramebuffer(), windowSize);
}

void RenderTarget::StandInForWindow(const std::function<void()>& draw) const {
    Bind();
    // While draw runs, Gpu::BindWindow leads here, so code that binds the window again midway
    // still lands in this target.
    Gpu::WindowFramebuffer() = mFramebuffer.Get();
    draw();
    Gpu::WindowFramebuffer() = 0;
}

void RenderTarget::Allocate() const {
    if (mPicture) {
        // Binding allocates the texture, which must have storage before the framebuffer can be
        // complete.
        mPicture->Bind();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mPicture->mName.Get(), 0);
    } else {
        Attach(mColorSamples, mAlphaKept == Alpha::Kept ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    }
    if (mDepthKept == Depth::Kept)
        Attach(mDepth, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Cannot draw to a picture of {}x{} with {} samples", mSize.x, mSize.y, mSamples);
}

void RenderTarget::Attach(const GpuName& buffer, unsigned format, unsigned attachment) const {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    // Asking for more samples than the driver has is an error, so 8 becomes 4 where 4 is the most.
    // With 0 the storage is single-sampled, which fits the depth of a plain target. Colour and
    // depth get the same count, as a complete framebuffer needs.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(mSamples, mostSamples), format, mSize.x, mSize.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
}

void RenderTarget::CopyToBound(unsigned framebuffer, Int2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer.Get());
    // Nearest copies pixel for pixel at equal sizes; linear smooths a stretched picture. A
    // multisampled source cannot be stretched, so there the sizes must match.
    glBlitFramebuffer(0, 0, mSize.x, mSize.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == mSize ? GL_NEAREST : GL_LINEAR);
    // Reading follows drawing to the destination, so that a later glReadPixels sees the copy and
    // not this target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
}
