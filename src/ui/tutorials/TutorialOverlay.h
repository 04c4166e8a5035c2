#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Animator;
class HighLightControler;
class Image;
class Text;

/// What a level's two tutorials share: a shade with a spotlight, a finger and a line of text. See
/// "Prefabs/Tutorials/Overlay".
class TutorialOverlay : public Component {
public:
    void Describe(Fields& fields) override;

    bool mIsActive = false;

protected:
    void Appear();
    void Disappear();
    void SetShaded(bool shaded);
    void Say(std::string_view key);

    Ref<Text> mTextView;
    Ref<Image> mTapImage;
    Ref<HighLightControler> mCircleHighLight;

private:
    Ref<Animator> mBGAnimator;
    Ref<Animator> mAnimator;  // On the top of the overlay, which it deactivates in the end.
};
