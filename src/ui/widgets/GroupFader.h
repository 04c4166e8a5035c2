#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;

/// Fades a canvas group in or out, and makes it block the pointer meanwhile. The latest request replaces a running
/// fade, and takes over from the alpha that it finds.
class GroupFader : public Component {
public:
    void FadeIn(bool instant);
    void FadeOut();  ///< Nothing when it is transparent and at rest.

    void Describe(Fields& fields) override;
    void OnEnable() override { mStarted |= mStartOnEnable; }
    void OnFrame() override;

    Ref<CanvasGroup> mCanvasGroup;
    float mFadeDuration = 0.3f;  ///< Seconds

private:
    void StartFade(bool fadingIn);
    void Stop();

    bool mStartOnEnable = false;

    double mFadeStart = 0;
    bool mIsFadingIn = false;
    bool mIsFadingOut = false;
    float mFadeStartValue = 0;
    float mFadeEndValue = 0;
    bool mStarted = false;
};
