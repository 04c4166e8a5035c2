#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// The badge on the world map's button, while an area waits to be revealed.
class ButtonNotif : public Component {
public:
    void UpdateNotifState();
    void SetNotifState(bool activated);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Image> mNotifImg;
    Ref<SceneObject> mText;
    Ref<SceneObject> mRays;
};

/// Says on that button how much of the whole game is done.
class MapButton : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Ref<Text> mPercentText;
};
