/*
 * Ties a button to the ads manager while its object is enabled, and swaps its images between play
 * and no internet. The manager sets its readiness through SetInteractable, and a change to
 * connected asks for a video in return. A second component hides a target object when ads or
 * energy no longer apply.
 */
#include "services/ads/RewardedAdButton.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsHelper.h"

REGISTER_COMPONENT(RewardedAdButton);
REGISTER_COMPONENT(DisableIfAdsAndEnergyRemoved);

void RewardedAdButton::Describe(Fields& fields) {
    FIELD(mRewardType);
    FIELD(OnAdWatched);
    FIELD(mButton);
    FIELD(mInfoImage);
    FIELD(mSecondaryInfoImage);
    FIELD(mPlaySprite);
    FIELD(mNoInternetSprite);
}

Button* RewardedAdButton::GetButton() {
    if (!mButton)
        mButton = GetComponent<Button>();
    return mButton;
}

// Called on enable and again on start, in case the manager did not exist yet the first time.
// mAdded is set only when there is a manager, and keeps the button from registering twice.
void RewardedAdButton::Register() {
    if (AdsManager::sInstance && !std::exchange(mAdded, true))
        AdsManager::sInstance->SetUpRewardedAdButton(*this, mRewardType, *this);
}

void RewardedAdButton::OnEnable() {
    Register();
    // Coming online is what asks for a video.
    mConnectedToInternet = false;
    SetAsConected(true);
}

void RewardedAdButton::OnDisable() {
    if (std::exchange(mAdded, false) && AdsManager::sInstance)
        AdsManager::sInstance->RemoveRewardedAdButton(*this, mRewardType);
}

bool RewardedAdButton::interactable() {
    return GetButton() && mButton->IsInteractable();
}

void RewardedAdButton::SetInteractable(bool interactable) {
    if (!GetButton())
        return;
    mButton->SetInteractable(interactable);
    // A loaded video counts as connected even while the network is out of reach. Online without a
    // video, the button can't be pressed but keeps its play image.
    SetAsConected(interactable || ThePlatform().device.isNetworkReachable());
}

void RewardedAdButton::SetAsConected(bool connected) {
    // The manager may call every frame, so images and loading are touched only when the state
    // changes.
    if (std::exchange(mConnectedToInternet, connected) == connected)
        return;
    for (Image* image : {mInfoImage, mSecondaryInfoImage})
        if (image)
            image->SetSprite(connected ? mPlaySprite : mNoInternetSprite);
    if (connected && AdsManager::sInstance)
        AdsManager::sInstance->EnsureRewardedLoading(mRewardType);
}

void RewardedAdButton::AddListener(std::function<void()> action) {
    // Added under this component as key, while the video's handler is under the manager.
    // RemoveAllListeners therefore leaves the video in place.
    if (GetButton())
        mButton->Clicked().Add(this, std::move(action));
}

void RewardedAdButton::RemoveAllListeners() {
    if (GetButton())
        mButton->Clicked().Remove(this);
}

void DisableIfAdsAndEnergyRemoved::Describe(Fields& fields) {
    FIELD(mTargetObject);
    FIELD(mDisableIfNoEnergy);
}

void DisableIfAdsAndEnergyRemoved::OnFrame() {
    // Once hidden, the target costs no more than this check, and nothing here shows it again.
    if (!mTargetObject || !mTargetObject->IsActive())
        return;
    const UserData_Global* save = GameManager::GetUserdata();
    if ((save && save->AdRemoverEnabled()) || (mDisableIfNoEnergy && !AnalyticsHelper::IsEnergyEnabled()))
        mTargetObject->SetActive(false);
}
