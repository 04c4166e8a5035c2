#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;

/// Shows the size of the screen and the speed of the processor, at the bottom left.
class DebugSettingsDev final : public Component {
public:
    void OnGui() override;
};

/// Two buttons that slow the game down and speed it up.
class TimeSaleSetter final : public Component {
public:
    void OnGui() override;
};

/// Opens and closes an empty group of the immediate-mode GUI at each of its passes, while its object is active. It
/// draws nothing.
class ItemDisabler final : public Component {
public:
    void OnGui() override;
};

/// Clears the picture of the interface while levels are captured automatically. Escape then ends the run.
class UIDisablerForVideo final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    std::vector<Ref<Image>> mImagesToDisable;
    std::vector<Ref<SceneObject>> mObjectsToDisable;
    bool mDisableUI = false;
};
