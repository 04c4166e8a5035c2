#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "level/flow/LevelManager.h"
#include "services/ads/RewardType.h"

/// The vocabulary in which the game says what the player does. Nothing leaves the device, and nothing here can fail.
namespace AnalyticsHelper {

using Properties = std::vector<std::pair<std::string_view, std::string>>;

/// Every event ends here. It goes no further unless a `Backend` is set, and the game sets none.
void TrackEvent(std::string_view evenName, const Properties& properties = {});
std::function<void(std::string_view, const Properties&)>& Backend();

inline constexpr const char* ENERGY_SWITCH_KEY = "JHG2JTasd_666";

/// Whether levels cost energy. It is read once, and holds for the run.
bool IsEnergyEnabled();
void ForgetEnergySwitch();  ///< The next `IsEnergyEnabled` reads it again, as at the start of the process.
int GetAppVersionInt();     ///< 2.10.3 is 21003.

// User properties are kept in the player's save, and only with `addToUserData`.
void AddUserProperty(const std::string& property, std::string_view value, bool addToUserData);
void AddUserProperty(const std::string& property, int64_t value, bool addToUserData);
void AddUserProperty(const std::string& property, std::chrono::sys_seconds value, bool addToUserData);
template <std::same_as<bool> Flag>
void AddUserProperty(const std::string& property, Flag value, bool addToUserData) {
    AddUserProperty(property, value ? "True" : "False", addToUserData);
}

// The local log, which is put aside when it has grown.
std::string GetAnalyticsFileName();
std::string GetAnalyticsFileNameBak();
inline void AddLocalAnalytics(std::string_view /*eventName*/, const Properties&) {}
Routine CheckIfShouldSendToServer(float delayS, bool forceSendLog);
void CheckIfAnalyticsNeedToBeSent();  ///< After every frame.
void ResetProcessState();             ///< Nothing waits to be sent, as at the start of the process.

// The app.
void GameLaunched();
void ApplicationUpgrade(std::string_view oldVersion, std::string_view newversion);
void ApplicationOpenedFromNotif(int notifId);
void DisableEmojiInNotif();
void NewSave();
void LoadSaveFromCloud();
void SettingsOpened();
void UserSwitchedQualitySettings(GameManager::EQuality quality);
void AutomaticQualitySettings(GameManager::EQuality quality, std::string_view deviceModel, int cpuSpeed, int baseWidth,
                              int highFps);
void TosShown();
void TosAccepted();
void AgeSelected(bool atLeast18, int age);
void InviteToRateDisplayed();
void InviteToRateResult(int starCount);
void InviteToRateDissmissed();
void AchievementsEarned(std::string_view achievementID);
void ShareBtnPressed();

// Levels. A missing level is reported as "unknown".
void LevelStarted(LevelManager::eGameMode gameMode, std::string_view folderName, std::string_view filename);
void LevelCompleted(LevelManager::eGameMode gameMode, std::string_view folderName, std::string_view filename,
                    bool firstTimeCompleted);
void LevelRetried(LevelManager::eGameMode gameMode, std::string_view folderName, std::string_view filename);
void LevelExit(LevelManager::eGameMode gameMode, std::string_view folderName, std::string_view filename);
void LevelHelperEvent(std::string_view levelId, bool isRetry);
void PowerUsed(const LevelDefData* level);
void SkipBtnPressed(const LevelDefData* level);
void SkipDone(bool skipWithCrystals, const LevelDefData* level);
void HintBtnPressed(const LevelDefData* level, bool alreadyOwned);
void HintPurchased(bool hintWithCrystals, const LevelDefData* level);

// Ads and offers.
void InterstitialDisplayed();
void InterstitialMissed(std::string_view reason, bool isRetry);
void CustomInterstitialDisplayed();
void RewardVideoWatched(eRewardType rewardtype);
void CustomAdsEvent(std::string_view type, std::string_view action, std::string_view itemName);
void SupportUsEvent(std::string_view action);
void BuyGameDialogDisplayed(std::string_view source);
void BuyGameButtonClicked(std::string_view source);

// The shop and energy.
void ShopOpened();
void ShopItemPurchase(std::string_view itemId, int quantity, int gemCost);
void InAppPurchaseClick(std::string_view itemId, std::string_view source);
void InAppPurchase(std::string_view itemId, bool isRestore, std::string_view transactionID, std::string_view source);
void InAppPurchaseDeffered(std::string_view itemId, std::string_view source);
void EnergyRefillWithGems();
void InfiniteEnergyRefillPopupClick();
void DialogEnergyRefill(std::string_view action);

// The arcade.
enum class eChestOpenMethod { crystals, video, timerEnd };

void ArcadeBtnClick();
void ArcadeStart(int bonuses);
void ArcadeRetry(bool runCompleted, int bonuses);
void ArcadeCompleted(int time, int score, int levelCompleted, int totalRunCount, int rank);
void ArcadeExit(bool runCompleted);
void ArcadeBtnDoubleRewardClick(int xpGain);
void ArcadeBtnShareClick(int score);
void ArcadeScoreBeaten(int prevScore, int newScore);
void ArcadeLBScoreSent(bool success, int newScore);
void OpenChestPannelBtnClick();
void OpenFreeChest();
void OpenChest(eChestOpenMethod openMethod, double minutsRemaining);

}  // namespace AnalyticsHelper
