/*
 * Moves the shown gems towards the saved amount in timed steps and tells listeners after each one.
 * Update reads the save and sets the target, then OnFrame steps until the shown amount arrives and
 * switches the component off. A scene change picks which of the two shown amounts is in use and
 * asks for a new update.
 */
#include "ui/counters/UIResourcesValueManager.h"

#include "core/GameManager.h"
#include "core/Surviving.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "screens/worldmap/GlobalMapDialog.h"

REGISTER_COMPONENT(UIResourcesValueManager);

namespace {

constexpr int MAP_SCENE_INDEX = 1;

// Ordered from the widest gap down, because the first match wins. No step exceeds the gap that
// selects it, so the count cannot overshoot. With 130 to go it moves 20, and with exactly 50 to go
// it moves 5.
constexpr struct {
    int gapAbove;
    int step;
} STEPS[] = {{500, 100}, {100, 20}, {50, 10}, {10, 5}, {0, 1}};

}  // namespace

void UIResourcesValueManager::Describe(Fields& fields) {
    FIELD(mDeltaTimeValueUpdate);
}

void UIResourcesValueManager::OnCreate() {
    if (!BecomeSurvivingInstance(*this, sInstance))
        return;
    Scenes::Changed().Add(this, [this](const std::string&, const std::string&) { OnSceneLoaded(); });
}

void UIResourcesValueManager::OnSceneLoaded() {
    // Set before the update, which depends on it.
    mSceneIsMap = Scenes::ActiveIndex() == MAP_SCENE_INDEX;
    AskForValuesUpdate(false);
}

void UIResourcesValueManager::AskForValuesUpdate(bool isFromReward) {
    if (sInstance)
        sInstance->Update(false, isFromReward);
}

void UIResourcesValueManager::UpdateEnergyValue() {
    if (UserData_Global* save = GameManager::GetUserdata())
        mEnergyAmount = save->GetUserEnergy();
}

void UIResourcesValueManager::Update(bool instant, bool isFromReward) {
    UserData_Global* save = GameManager::GetUserdata();
    if (!save)
        return;
    mDestCurrencyAmount = save->GetUserCurrencyAmount();
    UpdateEnergyValue();
    if (const GlobalMapDialog* worldMap = GlobalMapDialog::sInstance) {
        mMapHasUnvisitedArea = worldMap->HasUnvisitedArea();
        mMapHasAreaWaitingToAppear = worldMap->HasAreaWaitingToAppearOnMap();
    }
    if (instant) {
        mCurrencyAmount = mMapCurrencyAmount = mDestCurrencyAmount;
    } else {
        mTimer = mDeltaTimeValueUpdate;
        SetEnabled(true);
    }
    mOnValueUpdated.Send();
    // After a reward outside the map, the map's amount stays behind, so the next update there has
    // a difference to count up.
    if (!mSceneIsMap && !isFromReward)
        mMapCurrencyAmount = mDestCurrencyAmount;
}

void UIResourcesValueManager::SetCurrencyAmount(int amount) {
    mCurrencyAmount = amount;
    if (mSceneIsMap)
        mMapCurrencyAmount = amount;
}

int UIResourcesValueManager::UpdateValue(int start, int dest) {
    // Widened first, as the difference of two ints may not fit in an int.
    const int64_t gap = std::abs(int64_t{dest} - start);
    for (const auto& [gapAbove, step] : STEPS) {
        if (gap > gapAbove)
            return dest > start ? start + step : start - step;
    }
    return start;
}

void UIResourcesValueManager::OnFrame() {
    mTimer -= Time::Delta();
    if (mTimer <= 0) {
        mTimer = mDeltaTimeValueUpdate;
        SetCurrencyAmount(UpdateValue(CurrencyAmount(), mDestCurrencyAmount));
        mOnValueUpdated.Send();
    }
    // Sleeps on arrival until Update switches it on again.
    if (CurrencyAmount() == mDestCurrencyAmount)
        SetEnabled(false);
}
