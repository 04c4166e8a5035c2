/*
 * Drives the badge on the world map's button and the progress text. While enabled, ButtonNotif
 * listens to UIResourcesValueManager and sets its badge again at each value update; MapButton
 * writes its percentage once, at start.
 */
#include "screens/worldmap/MapButtons.h"

#include "core/GameManager.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/worldmap/GlobalMapDialog.h"
#include "ui/SetShown.h"
#include "ui/counters/UIResourcesValueManager.h"

REGISTER_COMPONENT(ButtonNotif);
REGISTER_COMPONENT(MapButton);

void ButtonNotif::Describe(Fields& fields) {
    FIELD(mNotifImg);
    FIELD(mText);
    FIELD(mRays);
}

void ButtonNotif::OnEnable() {
    UpdateNotifState();
    if (UIResourcesValueManager::sInstance)
        UIResourcesValueManager::sInstance->OnValueUpdated().Add(this, [this] { UpdateNotifState(); });
}

// Undoes the subscription that OnEnable made under `this`; without it a disabled badge would go on
// being called.
void ButtonNotif::OnDisable() {
    if (UIResourcesValueManager::sInstance)
        UIResourcesValueManager::sInstance->OnValueUpdated().Remove(this);
}

// Leaves the badge as it is while either the dialog or the manager does not exist.
void ButtonNotif::UpdateNotifState() {
    if (GlobalMapDialog::sInstance && UIResourcesValueManager::sInstance)
        SetNotifState(UIResourcesValueManager::sInstance->MapHasAreaWaitingToAppear());
}

void ButtonNotif::SetNotifState(bool activated) {
    if (mNotifImg)
        mNotifImg->SetEnabled(activated);
    SetShown(mText, activated);
    SetShown(mRays, activated);
}

void MapButton::Describe(Fields& fields) {
    FIELD(mPercentText);
}

void MapButton::OnStart() {
    // Whole percents only: 0.9 becomes 0, which hides the text.
    const int percent = static_cast<int>(GameManager::GetTotalUnlockedPercentage());
    SetShown(mPercentText, percent > 0);
    if (mPercentText)
        mPercentText->SetText(std::to_string(percent) + "%");
}
