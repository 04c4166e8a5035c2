#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

class Animator;
class Image;
class Sprite;
class UiRect;

/// One tab of a row, with an icon and a medal that is either within reach or not.
class UITab : public Component {
public:
    void SetListener(std::function<void()> action);
    void SetIconSprite(std::shared_ptr<Sprite> sprite);
    void SetActive(bool active);

    bool IsSelected() const { return mIsSelected; }
    void SetSelected(bool selected);  ///< Nothing while the tab is inactive.

    bool IsAvailable() const { return mAvailable; }
    void SetAvailable(bool available);
    std::shared_ptr<Sprite> GetAvailableIconSprite() const;
    std::shared_ptr<Sprite> GetUnavailableIconSprite() const;

    void Describe(Fields& fields) override;

    Ref<UiRect> mRect;

private:
    Ref<Image> mBgSelected;
    Ref<Image> mBgUnselected;
    Ref<Image> mIcon;
    Ref<Image> mMedal;
    Ref<Image> mMedalUnavailableIcon;
    Ref<Animator> mAnimator;

    bool mAvailable = false;
    bool mIsSelected = false;
};
