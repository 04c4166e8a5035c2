/*
 * Runs the dialog where held gold chests are opened by waiting, paying gems or watching an ad, and
 * where a free chest has a timer of its own. UpdateView and UpdateExtraChestView copy counts and
 * times from the save into the widgets, and OnFrame calls them when a remaining time differs from
 * the stored copy. Each way to open a gold chest ends in OpenChest, which takes one chest from the
 * save; Reveal then gets the rewards for either type and shows the opening.
 */
#include "arcade/chests/UnlockChestDialog.h"

#include <fmt/chrono.h>

#include "arcade/ArcadeRecord.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/controls/Button.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/SetContent.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(UnlockChestDialog);

using namespace std::chrono_literals;
using enum ChestItem::eChestType;
using Method = AnalyticsHelper::eChestOpenMethod;

namespace {

constexpr float REST_AFTER_OPENING = 0.5f;  // Seconds.
constexpr float NO_CHEST_ALPHA = 0.5f;

// Without a save this is 0, the same as a finished wait, which is why OpenFreeChest tests the
// record as well.
std::chrono::seconds TimeLeft(ChestItem::eChestType type) {
    UserData_Arcade* record = ArcadeRecord();
    return record ? record->GetChestOpenRemainingTime(type == FREE) : 0s;
}

// The price falls with the wait: half the delay left costs half the full price, with any fraction
// dropped. Multiplying before dividing keeps a partial delay from being cut to 0 in whole numbers.
// The result is at least 1 even at 0 seconds, but TryOpenChest asks for no payment then.
int PriceAt(std::chrono::seconds left) {
    const auto price = left.count() * GameManager::CONST_REWARD_CHEST_OPEN_COST /
                       GameManager::CONST_REWARD_CHEST_OPEN_DELAY_IN_SECONDS;
    return std::max(1, static_cast<int>(price));
}

void ShowCountdown(Text* text, std::chrono::seconds left) {
    SetShown(text, left > 0s);
    SetContent(text, fmt::format("{:%H:%M:%S}", left));
}

// The time is read at the moment of the call, so callers report before they open. It is sent in
// minutes with a fraction: 90 seconds become 1.5.
void Report(Method method) {
    AnalyticsHelper::OpenChest(method, TimeLeft(GOLD) / 1.0min);
}

}  // namespace

void UnlockChestDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mMainChest);
    FIELD(mOtherChests);
    FIELD(mOpenButton);
    FIELD(mRewardedAdButton);
    FIELD(mButtonImg);
    FIELD(mButtonBg);
    FIELD(mButtonBgPrice);
    FIELD(mGemCost);
    FIELD(mGemCostPatch);
    FIELD(mOpenNow);
    FIELD(mOpenNowFree);
    FIELD(mTimerText);
    FIELD(mNoChestText);
    FIELD(mExtraChestTimer);
    FIELD(mOpenFreeExtraChestButton);
    FIELD(mInfoBtnGoldChest);
    FIELD(mInfoBtnFreeChest);
    FIELD(mRewardChestData);
    OPERATION_WITH(bool, OpenViaAds);
    OPERATION_WITH(bool, OpenFreeChest);
}

void UnlockChestDialog::CustomAwake() {
    Dialog::CustomAwake();
    if (mOpenButton)
        mOpenButton->Clicked().Add(this, [this] { TryOpenChest(); });
    if (mInfoBtnGoldChest)
        mInfoBtnGoldChest->Clicked().Add(this, [] { OpenLootInfo(GOLD); });
    if (mInfoBtnFreeChest)
        mInfoBtnFreeChest->Clicked().Add(this, [] { OpenLootInfo(FREE); });
}

void UnlockChestDialog::Show(bool autoOpen) {
    UpdateView();
    UpdateExtraChestView();
    if (Dialogs::sInstance)
        Dialogs::sInstance->ShowHideCurrencyPanel(true, true);
    Show();  // First, or it would come in front of the opening.
    if (autoOpen && TimeLeft(GOLD) == 0s)
        TryOpenChest();
}

void UnlockChestDialog::Close(bool instant, bool playAudio, bool isForcedToClose) {
    // A dialog that is not shown has nothing to undo. A forced close still hides the currency
    // panel but does not bring up the infinite mode dialog.
    if (Dialogs* dialogs = Dialogs::sInstance; dialogs && IsShown()) {
        if (!isForcedToClose)
            dialogs->OpenInfiniteModeDialog();
        dialogs->ShowHideCurrencyPanel(false, false);
    }
    Dialog::Close(instant, playAudio, isForcedToClose);
}

void UnlockChestDialog::OnFrame() {
    // Reveal sets this delay, and until it has run out changed times are not drawn from here. The
    // direct updates after an opening do not wait for it.
    if (mUpdateDelay > 0) {
        mUpdateDelay -= Time::Delta();
        return;
    }
    // The times are whole seconds, so a running wait redraws about once a second and a finished
    // one not at all.
    if (TimeLeft(GOLD) != mRemainingChestTime)
        UpdateView();
    if (TimeLeft(FREE) != mRemainingExtraChestTime)
        UpdateExtraChestView();
}

void UnlockChestDialog::UpdateView() {
    mChestCount = HeldChests();
    mRemainingChestTime = TimeLeft(GOLD);
    // Taken from the stored time, so the countdown and the price on the button belong together.
    mCurrentOpenPrice = PriceAt(mRemainingChestTime);
    ShowChests();
    ShowOffers();
}

void UnlockChestDialog::ShowChests() {
    if (mMainChest)
        mMainChest->SetColor(WHITE.WithAlpha(mChestCount > 0 ? 1 : NO_CHEST_ALPHA));
    // The main chest stands for the first one held: with 3 chests, the others at index 0 and 1 are
    // shown.
    for (int index = 0; index < std::ssize(mOtherChests); ++index)
        SetShown(mOtherChests[index], index + 1 < mChestCount);
    ShowCountdown(mTimerText, mRemainingChestTime);
    SetShown(mNoChestText, mChestCount <= 0);
}

void UnlockChestDialog::ShowOffers() {
    // A price applies only to a chest that still has to wait. Once the wait is over, the same
    // button shows its free label.
    const bool isPaid = mChestCount > 0 && mRemainingChestTime > 0s;
    SetShown(mOpenButton, mChestCount > 0);
    SetShown(mRewardedAdButton, isPaid);
    SetShown(mOpenNow, isPaid);
    SetShown(mOpenNowFree, !isPaid);
    SetShown(mGemCostPatch, isPaid);
    SetContent(mGemCost, mCurrentOpenPrice);
    if (mButtonImg)
        mButtonImg->SetColor(isPaid ? mButtonBgPrice : mButtonBg);
}

void UnlockChestDialog::UpdateExtraChestView() {
    mRemainingExtraChestTime = TimeLeft(FREE);
    ShowCountdown(mExtraChestTimer, mRemainingExtraChestTime);
    SetShown(mOpenFreeExtraChestButton, mRemainingExtraChestTime == 0s);
}

// Reads the save and not mChestCount, which is only as fresh as the last update of the view.
bool UnlockChestDialog::HasChestToOpen() const {
    return mRewardChestData && HeldChests() > 0;
}

void UnlockChestDialog::TryOpenChest() {
    if (!HasChestToOpen()) {
        UpdateView();
    } else if (TimeLeft(GOLD) > 0s) {
        Report(Method::crystals);
        // Charges the price on display, from the last UpdateView. The callback goes through
        // OpenChest, which checks again that a chest is there.
        GameManager::PayGemsForAction(mCurrentOpenPrice, [this] { OpenChest(); });
    } else {
        Report(Method::timerEnd);
        OpenChest();
    }
}

void UnlockChestDialog::OpenViaAds(bool adWatched) {
    if (!adWatched)
        return;
    // The ad takes the place of the payment, so the time left is reported but not tested.
    Report(Method::video);
    OpenChest();
}

void UnlockChestDialog::OpenChest() {
    if (HasChestToOpen()) {
        ArcadeRecord()->UpdateInventoryChestCount(-1);
        Reveal(GOLD, GameManager::CONST_REWARD_CHEST_ITEM_COUNT);
    }
    // Runs even when no chest was left, so the view catches up with the save.
    UpdateView();
}

void UnlockChestDialog::OpenFreeChest(bool adWatched) {
    UserData_Arcade* record = ArcadeRecord();
    // The wait is tested against the save, not against the state of the button.
    if (adWatched && record && mRewardChestData && TimeLeft(FREE) == 0s) {
        record->ResetExtraChestTimestamp();
        Reveal(FREE, GameManager::CONST_REWARD_FREE_CHEST_ITEM_COUNT);
        AnalyticsHelper::OpenFreeChest();
    }
    UpdateExtraChestView();
}

// Callers must have checked mRewardChestData first. Without a Dialogs instance the chest is still
// opened, but nothing is shown.
void UnlockChestDialog::Reveal(ChestItem::eChestType type, int rewardCount) {
    auto rewards = mRewardChestData->OpenChest(rewardCount);
    if (Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowChestOpenDialog(type, std::move(rewards));
    mUpdateDelay = REST_AFTER_OPENING;
}

void UnlockChestDialog::OpenLootInfo(ChestItem::eChestType chestType) {
    if (Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowChestLootInfoDialog(chestType);
}
