/*
 * Holds the names under which events are sent, apart from the functions that send them. The text
 * is what a receiver sees, so changing it splits an event's history, while renaming a constant
 * changes nothing outside the code. Several texts differ from their constants in more than letter
 * case, so search for both.
 */
#pragma once

#include <string_view>

namespace AnalyticsHelper {

// The four level events carry the folder and the file as their first properties.
inline constexpr std::string_view LEVEL_STARTED = "levelStarted";
inline constexpr std::string_view LEVEL_COMPLETED = "levelCompleted";
inline constexpr std::string_view LEVEL_RETRIED = "levelRetried";
inline constexpr std::string_view LEVEL_EXIT = "levelExit";
// Sent for a new save and also for one loaded from the cloud.
inline constexpr std::string_view NEW_SAVEGAME = "newSave";
inline constexpr std::string_view APPLICATION_UPGRADED = "appUpgrade";
inline constexpr std::string_view SHOP_OPENED = "shopOpened";
inline constexpr std::string_view INTERSTITIAL_DISPLAYED = "interstitialDisplayed";
// Kept apart from the retry variant below: one missed ad is sent under one of the two names, never
// both.
inline constexpr std::string_view INTERSTITIAL_MISSED = "interstitialMissed";
inline constexpr std::string_view INTERSTITIAL_MISSED_RETRY = "interstitialMissedRetry";
inline constexpr std::string_view CUSTOM_INTERSTITIAL_DISPLAYED = "customInterstitialDisplayed";
inline constexpr std::string_view REWARD_VIDEO_WATCHED = "rewardVideoWatched";
inline constexpr std::string_view SETTINGS_OPENED = "settingsOpened";
// One name for two moments, shown and accepted, which the "value" property separates.
inline constexpr std::string_view TOS_AND_PRIVACY_POLICY = "tos_and_privacy_policy";
// The player's own choice; the automatic choice has the next name. Both carry "quality", so they
// can be compared.
inline constexpr std::string_view QUALITY_SETTINGS_USER_SWITCHED = "userModifiedSettingsQuality";
inline constexpr std::string_view QUALITY_SETTINGS_AUTO_SET = "autoSetSettingsQuality";
inline constexpr std::string_view POWER_USED = "powerUsed";
inline constexpr std::string_view ENERGY_REFILL_WITH_GEMS = "energyRefillWithGems";
// The same text is also the key of a user property in the save, which is written separately from
// the event.
inline constexpr std::string_view IN_APP_PURCHASE = "inAppPurchase";
// Has its own name, yet sets the same user property as a finished purchase.
inline constexpr std::string_view IN_APP_PURCHASE_DEFERRED = "inAppPurchaseDeferred";
// Purchases that report a gem cost, apart from the in-app purchases.
inline constexpr std::string_view SHOP_PURCHASE = "shopPurchase";
inline constexpr std::string_view IN_APP_PURCHASE_CLICK = "inAppPurchaseClick";
inline constexpr std::string_view INVITE_TO_RATE_DISPLAYED = "inviteToRateDisplayed";
inline constexpr std::string_view INVITE_TO_RATE_RESULT = "inviteToRateResult";
inline constexpr std::string_view INVITE_TO_RATE_DISSMISSED = "inviteToRateDissmissed";
// The constant is singular and the text plural, though each event carries one achievement.
inline constexpr std::string_view ACHIEVEMENT_EARNED = "achievementsEarned";
inline constexpr std::string_view SHARE_PRESSED = "sharePressed";
inline constexpr std::string_view SKIP_PRESSED = "levelSkipPressed";
inline constexpr std::string_view SKIP_DONE = "levelSkipDone";
inline constexpr std::string_view HINT_PRESSED = "levelHintPressed";
// Takes the place of `HINT_PRESSED` when the player already owns the hint.
inline constexpr std::string_view HINT_REPLAY_PRESSED = "levelHintReplayPressed";
inline constexpr std::string_view HINT_PURCHASED = "levelHineDone";
inline constexpr std::string_view INFINITE_ENERGY_REFILL_POPUP_CLICK = "infiniteEnergyRefillPopupClick";
inline constexpr std::string_view ARCADE_BTN_CLICK = "arcadeBtnClick";
inline constexpr std::string_view ARCADE_START = "arcadeStart";
inline constexpr std::string_view ARCADE_RETRY = "arcadeRetry";
inline constexpr std::string_view ARCADE_COMPLETED = "arcadeCompleted";
inline constexpr std::string_view ARCADE_EXIT = "arcadeExit";
inline constexpr std::string_view ARCADE_BTN_DOUBLE_REWARD_CLICK = "arcadeBtnDoubleRewardClick";
inline constexpr std::string_view ARCADE_BTN_SHARE_CLICK = "arcadeBtnShareClick";
inline constexpr std::string_view ARCADE_SCORE_BEATEN = "arcadeScoreBeaten";
// The text has no "cloud" in it. It is sent for failures too, with the outcome in "result".
inline constexpr std::string_view ARCADE_LB_SCORE_CLOUD_SENT = "arcadeLBScoreSent";
inline constexpr std::string_view APP_OPENED_FROM_NOTIF = "appOpenedFromNotif";
inline constexpr std::string_view OPEN_CHEST_PANNEL_BTN_CLICK = "openChestPannelBtnClick";
inline constexpr std::string_view OPEN_FREE_CHEST = "openFreeChest";
inline constexpr std::string_view OPEN_CHEST = "openChest";
inline constexpr std::string_view NOTIF_EMOJI_DISABLED = "notifEmojiDisabled";
inline constexpr std::string_view BUY_GAME_DIALOG_DISPLAYED = "buyGameDialogDisplayed";
inline constexpr std::string_view BUY_GAME_BUTTON_CLICKED = "buyGameButtonClicked";
inline constexpr std::string_view SUPPORT_US_EVENT = "supportUs";
// Carries the level under "level", where the skip, hint and power events use "levelName".
inline constexpr std::string_view LEVEL_HELPER_EVENT = "levelHelper";
inline constexpr std::string_view AGE_SELECTED = "ageSelected";
inline constexpr std::string_view GAME_LAUNCHED = "game_launched";
inline constexpr std::string_view CUSTOM_ADS = "customAds";
// Written in capitals, unlike the other texts; a receiver that compares letter case has to match
// it exactly.
inline constexpr std::string_view DIALOG_ENERGY_REFILL = "DIALOG_ENERGY_REFILL";

}  // namespace AnalyticsHelper
