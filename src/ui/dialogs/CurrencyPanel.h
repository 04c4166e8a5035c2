#pragma once

#include "engine/scene/Component.h"

class Button;
class CanvasGroup;
class Image;

/// The gem counter that fades in over a dialog where the scene shows none.
class CurrencyPanel : public Component {
public:
    /// Nothing when it is shown already. A clickable one has a "+" and opens the gems shop.
    void Show(bool clickable);
    void Close();
    void StartFade(bool open);
    void Disable() { SetEnabled(false); }  ///< Stops a fade where it is.
    bool IsShown() const { return mIsShown; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Button> mOpenShopButton;
    Ref<Image> mPlusImage;
    Ref<CanvasGroup> mCanvasGroup;  // that of its own object unless set
    float mFadeDuration = 0.25f;    // seconds
    Ref<SceneObject> mHierarchy;

    bool mIsShown = false;
    double mFadeStart = 0;
    float mFadeStartValue = 0;
    float mFadeEndValue = 0;
};
