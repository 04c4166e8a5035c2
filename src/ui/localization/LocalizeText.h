#pragma once

#include <string>

#include "engine/scene/Component.h"

class TextDisplay;

/// Keeps the text on its object showing one key in the selected language.
class LocalizeText : public Component {
public:
    /// Sets a text once, with the font of the language.
    static void DoLocalizeText(TextDisplay& text, std::string_view stringKey);

    void UpdateText();  ///< Nothing for an empty key.
    void OnLanguageChanged() { UpdateText(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    std::string mStringKey;  ///< Call `UpdateText` after changing it.
};
