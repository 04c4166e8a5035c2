/*
 * Keeps input, size, focus and the quit request in plain members, so that a program can script a
 * window without a display. Events wait from `Send` until the next `Poll`, while the other values
 * change at once. Graphics are reported as unavailable, and presenting does nothing.
 */
#pragma once

#include "platform/Window.h"

/// A window that exists only in memory. The program plays the part of the player and of the desktop.
class VirtualWindow : public Window {
public:
    explicit VirtualWindow(glm::ivec2 size = DEFAULT_SIZE) : mSize(size) {}

    void Send(const InputEvent& event) { mEvents.push_back(event); }  ///< For the next `Poll`.
    void SetFocus(bool focused) { mFocused = focused; }
    void SetDpi(float dpi) { mDpi = dpi; }
    void SetCoveredEdges(Insets insets) { mCoveredEdges = insets; }
    void IgnoreQuitRequests() { mObeysQuit = false; }
    bool TakesText() const { return mTakesText; }

    void Poll(std::vector<InputEvent>& events) override {
        // Appended behind what the caller already holds, in the order sent. Emptying the queue
        // afterwards makes each event arrive once.
        events.insert(events.end(), mEvents.begin(), mEvents.end());
        mEvents.clear();
    }
    bool HasFocus() const override { return mFocused; }
    bool QuitRequested() const override { return mQuitRequested; }
    // After `IgnoreQuitRequests` this stores false, so it also withdraws a request made earlier.
    void RequestQuit() override { mQuitRequested = mObeysQuit; }
    glm::ivec2 Size() const override { return mSize; }
    // Each side is raised to at least 1: 0 by 500 becomes 1 by 500.
    void Resize(glm::ivec2 size) override { mSize = glm::max(size, 1); }
    float Dpi() const override { return mDpi; }
    Insets CoveredEdges() const override { return mCoveredEdges; }
    void SetTextInput(bool on) override { mTakesText = on; }
    bool UseGraphics() override { return false; }
    void Present() override {}

private:
    std::vector<InputEvent> mEvents;
    glm::ivec2 mSize;
    Insets mCoveredEdges;
    float mDpi = 0;
    bool mFocused = true;
    bool mObeysQuit = true;
    bool mQuitRequested = false;
    bool mTakesText = false;
};
