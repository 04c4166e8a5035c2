#pragma once

#include "engine/scene/Component.h"

/// Covers the screen while the store is at work.
class TransactionPanel : public Component {
public:
    void Show();
    void Close();

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> mRoot;
    bool mDestroyWhenUnused = false;
};
