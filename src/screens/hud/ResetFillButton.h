#pragma once

#include "engine/scene/Component.h"

class Image;

/// A shade over the restart button that drains while the player waits to come back.
class ResetFillButton : public Component {
public:
    static inline Ref<ResetFillButton> sInstance;

    void StartAnim(float time);  ///< Seconds to drain.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine Drain(float time);

    float mMaxAlpha = 0.15f;
    float mAlphaFadeSpeed = 0.5f;  // Alpha a second.

    Ref<Image> mImg;
};
