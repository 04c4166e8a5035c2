#include "services/standins/LocalAdCard.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Platform.h"

REGISTER_COMPONENT(LocalAdCard);

namespace {

// By LocalAds::Card. The card is the network's, not the game's, so it is not translated.
constexpr const char* TITLES[] = {"", "Ad break", "Rewarded video", "Consent form"};

LocalAds* StandIn() {
    return dynamic_cast<LocalAds*>(ThePlatform().ads.get());
}

}  // namespace

void LocalAdCard::Describe(Fields& fields) {
    FIELD(mSheet);
    FIELD(mCountdown);
    FIELD(mCountdownRing);
    FIELD(mCountdownText);
    FIELD(mTitle);
    OPERATION(Close);
}

void LocalAdCard::Close() {
    if (LocalAds* ads = StandIn())
        ads->CloseCard(false);
}

void LocalAdCard::OnFrame() {
    LocalAds* ads = StandIn();
    if (!ads)
        return;
    // Presenting only on a change keeps the countdown from starting again every frame.
    if (ads->CurrentCard() != mShown)
        Present(ads->CurrentCard());
    if (mShown == LocalAds::Card::Video)
        RunVideo(*ads);
}

void LocalAdCard::Present(LocalAds::Card card) {
    mShown = card;
    mSecondsLeft = LocalAds::VIDEO_SECONDS;
    mSheet->SetActive(card != LocalAds::Card::None);
    mCountdown->SetActive(card == LocalAds::Card::Video);
    // The card's value is the index, so TITLES must keep the order of the enum.
    mTitle->SetText(TITLES[static_cast<size_t>(card)]);
}

void LocalAdCard::RunVideo(LocalAds& ads) {
    // Unscaled, so the countdown goes on while the game's time stands still.
    mSecondsLeft -= Time::UnscaledDelta();
    mCountdownRing->SetFill(mSecondsLeft / LocalAds::VIDEO_SECONDS);
    // Rounded up: 4.2 seconds left show as 5, and 0 appears only when the time is out.
    mCountdownText->SetText(fmt::format("{:.0f}", std::ceil(std::max(mSecondsLeft, 0.0f))));
    if (mSecondsLeft <= 0)
        ads.CloseCard(true);
}
