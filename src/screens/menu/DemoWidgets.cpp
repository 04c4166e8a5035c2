/*
 * Both components act in `OnEnable`, so a change of the demo mode takes effect only when they are
 * next switched on. One shows or hides its targets, and the other sets its toggles from the
 * selected language and turns a switched toggle into a change of language.
 */
#include "screens/menu/DemoWidgets.h"

#include "core/GameManager.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Toggle.h"
#include "ui/SetShown.h"
#include "ui/localization/LocalizationManager.h"

REGISTER_COMPONENT(EnableOnDemoMode);
REGISTER_COMPONENT(LanguageSettingUI);

void EnableOnDemoMode::Describe(Fields& fields) {
    FIELD(mTargetObject);
    FIELD(mTargets);
    FIELD(mEnable);
}

void EnableOnDemoMode::OnEnable() {
    const bool shown = GameManager::IsDemoMode() == mEnable;
    SetShown(mTargetObject, shown);
    for (SceneObject* target : mTargets)
        SetShown(target, shown);
}

void LanguageSettingUI::Describe(Fields& fields) {
    FIELD(mLayout);
    FIELD(mEnToggle);
    FIELD(mFrToggle);
    FIELD(mNlToggle);
    OPERATION_WITH(bool, SwitchLanguage);
}

void LanguageSettingUI::OnEnable() {
    if (!GameManager::IsDemoMode()) {
        // Hides the layout only if this component has shown it in the demo mode before; otherwise
        // it stays as it was.
        if (GameManager::sInstance && mWasDemoMode)
            SetShown(mLayout, false);
        return;
    }
    mWasDemoMode = true;
    const std::string_view language = LocalizationManager::GetSelectedLanguage().mIso2;
    for (const auto& [toggle, code] : {std::pair{mEnToggle, "EN"}, {mFrToggle, "FR"}, {mNlToggle, "NL"}})
        if (toggle)
            toggle->SetOn(language == code);
    SetShown(mLayout, true);
}

void LanguageSettingUI::SwitchLanguage(bool enabled) {
    const auto isOn = [](const Toggle* toggle) { return toggle && toggle->IsOn(); };
    // With neither French nor Dutch on, the choice falls to English, even if its toggle is
    // missing.
    if (enabled)
        LocalizationManager::ChangeLanguage(isOn(mFrToggle) ? "fr" : isOn(mNlToggle) ? "nl" : "en", true);
}
