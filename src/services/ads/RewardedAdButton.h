#pragma once

#include <memory>

#include "engine/scene/Event.h"
#include "services/ads/AdsManager.h"

class Button;
class Image;
class Sprite;

/// Makes the button on its object start a rewarded video. It can be pressed only while one is loaded.
class RewardedAdButton : public Component, public AdsManager::IOnRewardedVideoWatched {
public:
    Button* GetButton();
    bool interactable();
    void SetInteractable(bool interactable);
    void SetAsConected(bool connected);

    // For the button's click, besides the video.
    void AddListener(std::function<void()> action);
    void RemoveAllListeners();

    void OnRewardedVideoWatched(bool watched) override { OnAdWatched.Send(watched); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override { Register(); }
    void OnDisable() override;

    Event<bool> OnAdWatched;

private:
    void Register();

    eRewardType mRewardType = eRewardType::NONE;
    Ref<Button> mButton;
    Ref<Image> mInfoImage;
    Ref<Image> mSecondaryInfoImage;
    std::shared_ptr<Sprite> mPlaySprite;
    std::shared_ptr<Sprite> mNoInternetSprite;

    bool mAdded = false;
    bool mConnectedToInternet = false;
};

/// Hides an object for good once the ad remover is owned, or where it is about energy and there is none.
class DisableIfAdsAndEnergyRemoved : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<SceneObject> mTargetObject;
    bool mDisableIfNoEnergy = true;
};
