#pragma once

#include "engine/scene/Component.h"

class Button;

/// Lets the back key press the button on the same object.
class EasyMapBackEscapeToButton : public Component {
public:
    void OnFrame() override;
};

/// Keeps a button switched off for the first moments, so that a tap meant for what was there before misses it.
class EnableAfterDelay : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    float mDelay = 0.5f;  // Seconds.
    Ref<Button> mTargetButton;
    float mCurrentDelay = 0;
};
