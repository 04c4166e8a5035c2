#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Font;

/// Gives the text on the same object another face when it starts.
class TextMatReplacement : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    std::shared_ptr<Font> mMaterial;
};
