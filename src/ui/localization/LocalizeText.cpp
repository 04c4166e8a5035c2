/*
 * Binds a text display to a string key. The component registers with the manager and sets its text
 * at once; the manager calls `UpdateText` again when a language change asks for a refresh, until
 * `OnDestroy` ends the registration.
 */
#include "ui/localization/LocalizeText.h"

#include "engine/scene/Describe.h"
#include "engine/text/TextDisplay.h"
#include "ui/localization/LocalizationManager.h"

REGISTER_COMPONENT(LocalizeText);

void LocalizeText::Describe(Fields& fields) {
    FIELD(mStringKey);
}

void LocalizeText::OnCreate() {
    LocalizationManager::RegisterLocalizedText(*this);
    UpdateText();
}

void LocalizeText::OnDestroy() {
    LocalizationManager::UnRegisterLocalizedText(*this);
}

void LocalizeText::UpdateText() {
    if (TextDisplay* text = GetComponent<TextDisplay>(); text && !mStringKey.empty())
        DoLocalizeText(*text, mStringKey);
}

// Called directly, this registers nothing, so a later language change does not reach that text.
void LocalizeText::DoLocalizeText(TextDisplay& text, std::string_view stringKey) {
    const bool isRussian = LocalizationManager::GetSelectedLanguage().mIso2 == "RU";
    text.SetText(LocalizationManager::GetString(stringKey));
    text.SetFont(isRussian ? LocalizationManager::GetFontForRussian() : LocalizationManager::GetFontForDefault());
}
