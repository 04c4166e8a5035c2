#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// Uses the power of the player's skin, for one power item. The button shows while there are both, so this goes on an
/// object above it.
class PowerButton : public Component {
public:
    void ActivatePower();                ///< On the press.
    void PowerLoading(float timeRatio);  ///< Each frame that it is held, from 0 to 1.
    void PowerReleased();

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Show();
    void Hide();
    void SpendItem();

    Ref<SceneObject> mUIRoot;
    Ref<Image> mImage;
    Ref<Text> mCount;
    float mDuration = 1.5f;  // Seconds that it springs for after a press.

    bool mVisible = false;
    int mShownCount = 0;
    std::optional<double> mClickStartTime;
    Vec3 mStartScale{1};
};
