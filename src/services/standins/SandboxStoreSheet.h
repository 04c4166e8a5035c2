#pragma once

#include "engine/scene/Component.h"

class Text;

/// Shows the question of the sandbox store. With a real store it has nothing to do.
class SandboxStoreSheet : public Component {
public:
    void Answer(bool buys);

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<SceneObject> mSheet;
    Ref<Text> mTitle;
    Ref<Text> mPrice;
};
