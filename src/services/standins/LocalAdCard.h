#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/LocalAds.h"

class Image;
class Text;

/// Shows the cards of the local stand-in for an ad network. With a real network it has nothing to do.
class LocalAdCard : public Component {
public:
    void Close();

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void Present(LocalAds::Card card);
    void RunVideo(LocalAds& ads);

    Ref<SceneObject> mSheet;
    Ref<SceneObject> mCountdown;
    Ref<Image> mCountdownRing;
    Ref<Text> mCountdownText;
    Ref<Text> mTitle;

    LocalAds::Card mShown = LocalAds::Card::None;
    float mSecondsLeft = 0;
};
