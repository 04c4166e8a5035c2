#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// Counts down on a radial image with its number, then gives way to another object.
class UITimer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowCountdown(bool counting);

    Ref<Image> mImage;
    Ref<Text> mText;
    float mDurationInSeconds = 0;
    Ref<SceneObject> mObjectToActivateAtEnd;

    float mCurrentTimer = 0;  // seconds left
};
