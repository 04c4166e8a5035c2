#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

class Text;

/// Shows a whole text file in the text on its object, for as long as it is switched on.
class TextAssetToText : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string mTextAsset;  // a resource name

    Ref<Text> mText;
    std::optional<std::string> mContent;
};
