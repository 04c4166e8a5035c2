#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

/// The amounts that the screens show, for the whole run. The gems are not the saved amount but one that steps towards
/// it. The map keeps its own, so that a reward earned in a level counts up there on the player's return.
class UIResourcesValueManager : public Component {
public:
    static inline Ref<UIResourcesValueManager> sInstance;

    /// Reads the save and starts stepping. Nothing without a manager.
    static void AskForValuesUpdate(bool isFromReward);
    void UpdateEnergyValue();

    /// One step from `start` towards `dest`: the further it has to go, the longer.
    static int UpdateValue(int start, int dest);

    int CurrencyAmount() const { return mSceneIsMap ? mMapCurrencyAmount : mCurrencyAmount; }
    void SetCurrencyAmount(int amount);
    int EnergyAmount() const { return mEnergyAmount; }

    // The world map's badges, as of the last update in the map's scene.
    bool MapHasUnvisitedArea() const { return mMapHasUnvisitedArea; }
    bool MapHasAreaWaitingToAppear() const { return mMapHasAreaWaitingToAppear; }

    Event<>& OnValueUpdated() { return mOnValueUpdated; }  ///< After each update and each step.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { Update(true, false); }
    void OnFrame() override;

private:
    void Update(bool instant, bool isFromReward);
    void OnSceneLoaded();

    float mDeltaTimeValueUpdate = 0.2f;  // seconds between two steps

    float mTimer = 0;
    int mDestCurrencyAmount = 0;
    int mCurrencyAmount = 0;
    int mMapCurrencyAmount = 0;
    int mEnergyAmount = 0;
    bool mSceneIsMap = false;
    bool mMapHasUnvisitedArea = false;
    bool mMapHasAreaWaitingToAppear = false;
    Event<> mOnValueUpdated;
};
