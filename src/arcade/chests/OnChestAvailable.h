#pragma once

#include "engine/scene/Component.h"

class Image;

namespace Morvane {
class EasyEffectRotate;
class EasyEffectScale;
}  // namespace Morvane

/// Makes a button glow and pulse while a chest is ready to be opened.
class OnChestAvailable : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    // In the file these are disabled.
    Ref<Image> mHighlight;
    Ref<Morvane::EasyEffectRotate> mRotation;
    Ref<Morvane::EasyEffectScale> mScale;

    bool mEnabled = false;
};
