#pragma once

#include <memory>
#include <vector>

#include "engine/math/EasingEquations.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class GroupFader;
class Image;
class Sprite;
class UiRect;

namespace Morvane {
class EasyEffectBase;
class EasyEffectScale;
}  // namespace Morvane

/// A reward's icon, which flies in an arc to its counter, fades there and sets the counters counting.
class ItemMoveToUIPos : public Component {
public:
    UiRect& RectTransform() const;
    std::shared_ptr<Sprite> Icon() const;
    void SetIcon(std::shared_ptr<Sprite> icon);

    void MoveTo(Vec3 dest);  ///< A world position, which for a widget is in screen pixels.
    void SelfDestroy();

    void Describe(Fields& fields) override;
    void OnFrame() override;

    float mMoveDuration = 0.5f;  ///< Seconds
    bool mDiseappearAtEnd = true;
    bool mUpdateResourceUiAtEnd = true;

private:
    void Disappear();
    Routine DestroyAfter(float delay);

    EasingEquations::Ease mEaseMethod = EasingEquations::Ease::EaseInQuad;
    Ref<Morvane::EasyEffectScale> mStartScaler;
    std::vector<Ref<Morvane::EasyEffectBase>> mEndEffects;
    Ref<GroupFader> mGroupFader;
    float mDisappearDuration = 0.5f;
    Ref<Image> mIcon;

    bool mMove = false;
    Vec3 mDest{};
    Vec3 mStartPos{};
    double mStartTime = 0;
};
