/*
 * Turns what the player does into named analytics events, with one small function for each thing
 * that can be reported. A function gathers its values as `Property` pairs, which become text at
 * once, and hands them to `Send`, which passes them to `TrackEvent`. Level events take a detour
 * through `SendLevelEvent`, so that they share the same first two properties. Nothing is stored
 * here: the save name, arcade mode, active scene and device data are read at the moment of the
 * call, so call a function while they still describe what happened.
 */
#include "core/GameManager.h"
#include "engine/assets/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "level/world/LevelDefData.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EventNames.h"

namespace AnalyticsHelper {
namespace {

// One name and its value as text. The constructor takes several kinds of value, so that a brace
// list can mix numbers, flags, enums and strings.
struct Property {
    template <class Value>
    Property(std::string_view name, const Value& value) : key(name) {
        // Flags and enums are caught before the general case: fmt would write a flag as "true",
        // while the events use "True" and "False".
        if constexpr (std::is_same_v<Value, bool>)
            text = value ? "True" : "False";
        else if constexpr (std::is_enum_v<Value>)
            text = EnumName(value);
        else
            text = fmt::format("{}", value);
    }

    // Only a view, so the name has to outlive the property. The callers here pass literals. The
    // value is copied into `text`.
    std::string_view key;
    std::string text;
};

// Rebuilds the list as the pairs that `TrackEvent` takes, in the same order. The table lives only
// until this call returns.
void Send(std::string_view event, const std::vector<Property>& properties = {}) {
    Properties table;
    for (const auto& [key, text] : properties)
        table.emplace_back(key, text);
    TrackEvent(event, table);
}

// Puts "folder" and "file" in front of the event's own properties. Folder "A" and file "B" give
// "A" and "A/B"; an empty folder gives "nullOrEmpty" and "/B", as only the first property replaces
// it.
void SendLevelEvent(std::string_view event, std::string_view folder, std::string_view file,
                    std::vector<Property> more = {}) {
    more.insert(more.begin(),
                {{"folder", folder.empty() ? "nullOrEmpty" : folder}, {"file", fmt::format("{}/{}", folder, file)}});
    Send(event, more);
}

// Keeps an empty value from being sent as empty text. The result may point into the caller's text,
// which has to live until a `Property` has copied it.
std::string_view Known(std::string_view text) {
    return text.empty() ? "unknown" : text;
}

// The path is asked for only when the level has a parent region; without one it counts as missing,
// just like a null level.
std::string NameOf(const LevelDefData* level) {
    return level && level->mParentRegion ? level->GetLevelNamePath() : "unknown";
}

// Rounds down to a multiple of `step`, so that close values fall into one group: 1850 with step
// 500 is 1850 / 500 = 3, then ">1500". Exactly 1500 also gives ">1500", and 499 gives ">0". The
// step must not be zero.
std::string Above(int value, int step) {
    return fmt::format(">{}", value / step * step);
}

std::string_view PaidWith(bool crystals) {
    return crystals ? "crystals" : "video";
}

// Asks for the mode at the time of the event, so an ad has to be reported before the mode changes.
std::string_view Mode() {
    return LevelManager::IsArcade() ? "arcade" : "classic";
}

}  // namespace

void GameLaunched() {
    Send(GAME_LAUNCHED);
}

void ApplicationUpgrade(std::string_view oldVersion, std::string_view newversion) {
    Send(APPLICATION_UPGRADED, {{"oldVersion", oldVersion}, {"newVersion", newversion}});
}

void ApplicationOpenedFromNotif(int notifId) {
    Send(APP_OPENED_FROM_NOTIF, {{"notifId", notifId}});
}

void DisableEmojiInNotif() {
    Send(NOTIF_EMOJI_DISABLED,
         {{"deviceModel", ThePlatform().device.model}, {"os", ThePlatform().device.operatingSystem}});
}

// The profile is the save that is current now, so report it after the switch to the new one.
void NewSave() {
    Send(NEW_SAVEGAME, {{"profile", GameManager::GetSaveName()}});
}

// Sent under the same name as a new save, so the two can't be told apart by the event.
void LoadSaveFromCloud() {
    NewSave();
}

void SettingsOpened() {
    Send(SETTINGS_OPENED);
}

void UserSwitchedQualitySettings(GameManager::EQuality quality) {
    Send(QUALITY_SETTINGS_USER_SWITCHED, {{"quality", quality}});
}

// Speed and frame rate are sent as groups and the width as it is: a speed of 2300 becomes ">2000"
// and a rate of 62 becomes ">60".
void AutomaticQualitySettings(GameManager::EQuality quality, std::string_view deviceModel, int cpuSpeed, int baseWidth,
                              int highFps) {
    Send(QUALITY_SETTINGS_AUTO_SET, {{"quality", quality},
                                     {"deviceModel", deviceModel},
                                     {"cpuSpeed", Above(cpuSpeed, 500)},
                                     {"baseWidth", baseWidth},
                                     {"highFps", Above(highFps, 5)}});
}

// Shares its event name with `TosAccepted`; only "value" tells the two apart.
void TosShown() {
    Send(TOS_AND_PRIVACY_POLICY, {{"value", "shown"}});
}

void TosAccepted() {
    Send(TOS_AND_PRIVACY_POLICY, {{"value", "accepted"}});
}

void AgeSelected(bool atLeast18, int age) {
    Send(AGE_SELECTED, {{"atLeast18", atLeast18}, {"age", age}});
}

void InviteToRateDisplayed() {
    Send(INVITE_TO_RATE_DISPLAYED);
}

void InviteToRateResult(int starCount) {
    Send(INVITE_TO_RATE_RESULT, {{"stars", starCount}});
}

void InviteToRateDissmissed() {
    Send(INVITE_TO_RATE_DISSMISSED);
}

void AchievementsEarned(std::string_view achievementID) {
    Send(ACHIEVEMENT_EARNED, {{"id", achievementID}});
}

void ShareBtnPressed() {
    Send(SHARE_PRESSED);
}

// The mode is accepted but not sent, here and in the other three events that take it.
void LevelStarted(LevelManager::eGameMode, std::string_view folderName, std::string_view filename) {
    SendLevelEvent(LEVEL_STARTED, folderName, filename);
}

// "firstTimeCompleted" comes after the folder and the file, which `SendLevelEvent` inserts before
// it.
void LevelCompleted(LevelManager::eGameMode, std::string_view folderName, std::string_view filename,
                    bool firstTimeCompleted) {
    SendLevelEvent(LEVEL_COMPLETED, folderName, filename, {{"firstTimeCompleted", firstTimeCompleted}});
}

void LevelRetried(LevelManager::eGameMode, std::string_view folderName, std::string_view filename) {
    SendLevelEvent(LEVEL_RETRIED, folderName, filename);
}

void LevelExit(LevelManager::eGameMode, std::string_view folderName, std::string_view filename) {
    SendLevelEvent(LEVEL_EXIT, folderName, filename);
}

void LevelHelperEvent(std::string_view levelId, bool isRetry) {
    Send(LEVEL_HELPER_EVENT, {{"level", Known(levelId)}, {"isRetry", isRetry}});
}

void PowerUsed(const LevelDefData* level) {
    Send(POWER_USED, {{"levelName", NameOf(level)}});
}

void SkipBtnPressed(const LevelDefData* level) {
    Send(SKIP_PRESSED, {{"levelName", NameOf(level)}});
}

void SkipDone(bool skipWithCrystals, const LevelDefData* level) {
    Send(SKIP_DONE, {{"levelName", NameOf(level)}, {"skipMethod", PaidWith(skipWithCrystals)}});
}

// A hint that is already owned is counted under its own event name, not by a property.
void HintBtnPressed(const LevelDefData* level, bool alreadyOwned) {
    Send(alreadyOwned ? HINT_REPLAY_PRESSED : HINT_PRESSED, {{"levelName", NameOf(level)}});
}

void HintPurchased(bool hintWithCrystals, const LevelDefData* level) {
    Send(HINT_PURCHASED, {{"levelName", NameOf(level)}, {"skipMethod", PaidWith(hintWithCrystals)}});
}

void InterstitialDisplayed() {
    Send(INTERSTITIAL_DISPLAYED, {{"mode", Mode()}});
}

// A miss on a retry has its own event name, so a total of missed ads has to add both.
void InterstitialMissed(std::string_view reason, bool isRetry) {
    Send(isRetry ? INTERSTITIAL_MISSED_RETRY : INTERSTITIAL_MISSED, {{"reason", reason}, {"mode", Mode()}});
}

void CustomInterstitialDisplayed() {
    Send(CUSTOM_INTERSTITIAL_DISPLAYED, {{"mode", Mode()}});
}

void RewardVideoWatched(eRewardType rewardtype) {
    Send(REWARD_VIDEO_WATCHED, {{"rewardtype", rewardtype}});
}

void CustomAdsEvent(std::string_view type, std::string_view action, std::string_view itemName) {
    Send(CUSTOM_ADS, {{"type", Known(type)}, {"action", Known(action)}, {"item", Known(itemName)}});
}

void SupportUsEvent(std::string_view action) {
    Send(SUPPORT_US_EVENT, {{"action", Known(action)}});
}

void BuyGameDialogDisplayed(std::string_view source) {
    Send(BUY_GAME_DIALOG_DISPLAYED, {{"source", Known(source)}, {"scene", Scenes::ActiveName()}});
}

void BuyGameButtonClicked(std::string_view source) {
    Send(BUY_GAME_BUTTON_CLICKED, {{"source", Known(source)}, {"scene", Scenes::ActiveName()}});
}

void ShopOpened() {
    Send(SHOP_OPENED);
}

// The numbers are sent as plain decimal text: a quantity of 2 at a cost of 50 becomes "2" and
// "50".
void ShopItemPurchase(std::string_view itemId, int quantity, int gemCost) {
    Send(SHOP_PURCHASE, {{"id", itemId}, {"amount", quantity}, {"cost", gemCost}});
}

void InAppPurchaseClick(std::string_view itemId, std::string_view source) {
    Send(IN_APP_PURCHASE_CLICK, {{"id", Known(itemId)}, {"source", Known(source)}});
}

// The item is sent as given, even when empty, while a missing transaction or source becomes
// "unknown".
void InAppPurchase(std::string_view itemId, bool isRestore, std::string_view transactionID, std::string_view source) {
    Send(
        IN_APP_PURCHASE,
        {{"id", itemId}, {"isRestore", isRestore}, {"transactionId", Known(transactionID)}, {"source", Known(source)}});
    // Also marks the save, for a restored purchase as well as a new one. The `true` value picks
    // the flag overload, which stores "True".
    AddUserProperty("inAppPurchase", true, true);
}

void InAppPurchaseDeffered(std::string_view itemId, std::string_view source) {
    Send(IN_APP_PURCHASE_DEFERRED, {{"id", itemId}, {"source", Known(source)}});
    // Sets the same mark as a finished purchase, so the save alone doesn't tell a deferred one
    // from a completed one.
    AddUserProperty("inAppPurchase", true, true);
}

void EnergyRefillWithGems() {
    Send(ENERGY_REFILL_WITH_GEMS);
}

void InfiniteEnergyRefillPopupClick() {
    Send(INFINITE_ENERGY_REFILL_POPUP_CLICK);
}

// The action is sent as given: unlike in `SupportUsEvent`, an empty one stays empty.
void DialogEnergyRefill(std::string_view action) {
    Send(DIALOG_ENERGY_REFILL, {{"action", action}});
}

void ArcadeBtnClick() {
    Send(ARCADE_BTN_CLICK);
}

void ArcadeStart(int bonuses) {
    Send(ARCADE_START, {{"bonuses", bonuses}});
}

void ArcadeRetry(bool runCompleted, int bonuses) {
    Send(ARCADE_RETRY, {{"runCompleted", runCompleted}, {"bonuses", bonuses}});
}

void ArcadeCompleted(int time, int score, int levelCompleted, int totalRunCount, int rank) {
    Send(ARCADE_COMPLETED, {{"time", time},
                            {"score", score},
                            {"levelCompleted", levelCompleted},
                            {"totalRunCount", totalRunCount},
                            {"rank", rank}});
}

void ArcadeExit(bool runCompleted) {
    Send(ARCADE_EXIT, {{"runCompleted", runCompleted}});
}

void ArcadeBtnDoubleRewardClick(int xpGain) {
    Send(ARCADE_BTN_DOUBLE_REWARD_CLICK, {{"xpGain", xpGain}});
}

void ArcadeBtnShareClick(int score) {
    Send(ARCADE_BTN_SHARE_CLICK, {{"score", score}});
}

void ArcadeScoreBeaten(int prevScore, int newScore) {
    Send(ARCADE_SCORE_BEATEN, {{"prevScore", prevScore}, {"newScore", newScore}});
}

// The outcome goes out under "result" as "True" or "False", and the score is sent in both cases.
void ArcadeLBScoreSent(bool success, int newScore) {
    Send(ARCADE_LB_SCORE_CLOUD_SENT, {{"result", success}, {"newScore", newScore}});
}

void OpenChestPannelBtnClick() {
    Send(OPEN_CHEST_PANNEL_BTN_CLICK);
}

void OpenFreeChest() {
    Send(OPEN_FREE_CHEST);
}

// The minutes keep their fraction, so 2.5 is sent as "2.5", and the method is sent by its enum
// name.
void OpenChest(eChestOpenMethod openMethod, double minutsRemaining) {
    Send(OPEN_CHEST, {{"minutsRemaining", minutsRemaining}, {"openMethod", openMethod}});
}

}  // namespace AnalyticsHelper
