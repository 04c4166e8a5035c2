/*
 * Shows or hides its targets by whether the save has the ad remover.
 */
#include "ui/offers/HideIfAdsRemoverEnabled.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Describe.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(HideIfAdsRemoverEnabled);

void HideIfAdsRemoverEnabled::Describe(Fields& fields) {
    FIELD(mCheckOnUpdate);
    FIELD(mTarget);
}

void HideIfAdsRemoverEnabled::OnFrame() {
    UserData_Global* save = GameManager::GetUserdata();
    // Without a save the targets are shown.
    const bool isOwned = save && save->AdRemoverEnabled();
    for (SceneObject* target : mTarget)
        SetShown(target, !isOwned);
    // Switches itself off after the first check unless it is to check each frame.
    SetEnabled(mCheckOnUpdate);
}
