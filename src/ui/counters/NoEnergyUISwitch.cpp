/*
 * When the scene starts, reads once whether energy is enabled, shows one of two objects and hides
 * the other, and swaps the keys of up to two texts to match.
 */
#include "ui/counters/NoEnergyUISwitch.h"

#include "engine/scene/Describe.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/SetShown.h"
#include "ui/localization/LocalizeText.h"

REGISTER_COMPONENT(NoEnergyUISwitch);

void NoEnergyUISwitch::Describe(Fields& fields) {
    FIELD(mDefaultUI);
    FIELD(mNoEnergyUI);
    FIELD(mLocalizeText);
    FIELD(mEnergyText);
    FIELD(mNoEnergyText);
    FIELD(mLocalizeButton);
    FIELD(mButtonEnergyText);
    FIELD(mButtonNoEnergyText);
}

void NoEnergyUISwitch::OnStart() {
    const bool hasEnergy = AnalyticsHelper::IsEnergyEnabled();
    SetShown(mDefaultUI, hasEnergy);
    SetShown(mNoEnergyUI, !hasEnergy);

    const auto choose = [hasEnergy](LocalizeText* text, const std::string& with, const std::string& without) {
        // Both keys must be set, even the one not needed now; otherwise the text keeps the key it
        // has. OnLanguageChanged then makes it take up the new one.
        if (!text || with.empty() || without.empty())
            return;
        text->mStringKey = hasEnergy ? with : without;
        text->OnLanguageChanged();
    };
    choose(mLocalizeText, mEnergyText, mNoEnergyText);
    choose(mLocalizeButton, mButtonEnergyText, mButtonNoEnergyText);
}
