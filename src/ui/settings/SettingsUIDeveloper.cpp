// The developers' panel, and the password that opens it.

#include <algorithm>
#include <filesystem>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "devtools/DemoMode.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/graphics/Text.h"
#include "level/world/WorldDataList.h"
#include "platform/Platform.h"
#include "screens/menu/MainMenuUI.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/settings/ControlValues.h"
#include "ui/settings/SettingsUI.h"

namespace {

// A slider at 15 means a scale of 1.5.
constexpr float SLIDER_STEPS_PER_SCALE = 10;
constexpr int POINTS_FOR_A_CHEST = 200;

GameManager& Game() {
    return *GameManager::sInstance;
}

bool SameButForCase(std::string_view a, std::string_view b) {
    // Takes an unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

// Opens every level of the region in either mode, but the region itself only if it is the area's
// first or all is to be completed. In an area of three regions without `complete`, the levels of
// all three are unlocked and only the first region is.
void OpenRegion(UserData_Global& save, const RegionDefData& region, bool isFirst, bool complete) {
    UserData_Region& record = *save.GetUserRegiondata(region, true);
    // Or-ed in, so a region that is already unlocked is never locked again.
    record.mIsUnlocked |= isFirst || complete;
    record.mWasUnlockedOnMap |= complete;
    for (const LevelDefData& definition : region.mLevels) {
        UserData_Level& level = *record.GetUserLevelData(definition, true);
        level.mIsUnlocked = true;
        if (complete) {
            level.mIsCompleted = true;
            // A completed level gets every star it has to give, so the count comes from its
            // definition.
            level.mNbStarsCollected = definition.mNbCollectibles;
        }
    }
}

}  // namespace

void SettingsUI::DescribeDeveloperPanel(Fields& fields) {
    FIELD(mDevSettings);
    FIELD(mDemoModeToggle);
    FIELD(mGodModeToggle);
    FIELD(mLevelSkipperModeToggle);
    FIELD(mDevWorldsToogle);
    FIELD(mConsumeEnergyToggle);
    FIELD(mShowAdsToggle);
    FIELD(mDisplayFPS);
    FIELD(mTextDemoInactityToggle);
    FIELD(mControllerIncentiveToggle);
    FIELD(mDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted);
    FIELD(mAntiAliasing);
    FIELD(mLanguagesDropDown);
    FIELD(mPreviousSessionDropDown);
    FIELD(mTextDemoInactityDelay);
    FIELD(mTextDemoInactityDelaySlider);
    FIELD(mControllerScaleText);
    FIELD(mControllerScaleSlider);
    FIELD(mMainAreaDemoLimitText);
    FIELD(mMainAreaDemoLimitSlider);
    FIELD(mOtherAreaDemoLimitText);
    FIELD(mOtherAreaDemoLimitSlider);

    OPERATION(CheckDevPassword);
    // Operations with a type are handed the control's new value. The plain ones read their control
    // themselves, if they have one.
    OPERATION_WITH(int, OnChanged_Language);
    OPERATION_WITH(int, OnChanged_AntiAliasing);
    OPERATION(OnValueChangedDemoModeInactivityDelay);
    OPERATION(OnChangedToogleDemoInactity);
    OPERATION(OnControllerScaleChanged);
    OPERATION(OnChangeDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted);
    OPERATION(OnChangedToogleDisplayFPS);
    OPERATION(OnChangedToogleDemoMode);
    OPERATION_WITH(bool, OnChangedToogleGodMode);
    OPERATION_WITH(bool, OnChangedToogleControllerIncentive);
    OPERATION(OnChangedToogleLevelSkipperMode);
    OPERATION_WITH(bool, OnChangedToogleDevWorlds);
    OPERATION_WITH(bool, OnChangedToogleEnergy);
    OPERATION(OnChangedToogleAds);
    OPERATION_WITH(float, OnMainAreaLimitationChanged);
    OPERATION_WITH(float, OnOtherAreaLimitationChanged);
    OPERATION(OnClickDeleteAllCloudSave);
    OPERATION(ClearAllPrefs);
    OPERATION(OnClickGetChest);
    OPERATION(OnClickConsumeNoAdsAndEnergyItem);
    OPERATION(OnPressButtonPrevisouSessionRefresh);
    OPERATION(OnPressButtonPreviousSessionLoad);
    OPERATION_WITH(bool, ResetSaveGameAndWin);
    OPERATION_WITH(bool, ResetSaveGameAndComplete);
}

void SettingsUI::ShowDevPasswordField() {
    // The field stays up until the next ShowPanel, which empties and hides it.
    SetShown(mDevSettingsPasswordField, true);
    if (mDevSettingsPasswordField)
        mDevSettingsPasswordField->SetText("");
}

void SettingsUI::CheckDevPassword() {
    // The test for an empty password matters: an untouched field is empty too and would otherwise
    // match it and open the panel.
    if (mDevSettingsPasswordField && !mDevSettingsPassword.empty() &&
        SameButForCase(mDevSettingsPasswordField->GetText(), mDevSettingsPassword))
        ShowDevSettings();
}

void SettingsUI::ShowDevSettings() {
    if (!mDevSettings)
        return;
    ShowPanel(mDevSettings);
    // Read again although OnEnable has done so, because the player may have changed shared values
    // on the other panel since then.
    ShowDeveloperValues();
    if (!mLanguagesDropDown)
        return;
    std::vector<std::string> codes;
    for (const auto& language : LocalizationManager::GetSupportedLanguage())
        codes.emplace_back(language.mIso2);
    // Has to be worked out before the next line moves the codes away. The options keep this order,
    // so the position found is also the dropdown's index.
    const auto selected = std::ranges::find(codes, LocalizationManager::GetSelectedLanguage().mIso2) - codes.begin();
    mLanguagesDropDown->SetOptions(std::move(codes));
    // Set quietly, so that opening the panel does not count as choosing a language.
    mLanguagesDropDown->SetValueQuietly(static_cast<int>(selected));
}

// Needs a running game. Toggles are set quietly, so showing a value does not run its handler and
// write it back.
void SettingsUI::ShowDeveloperValues() {
    const GameManager& game = Game();
    ShowValue(mGodModeToggle, game.mGodMode);
    ShowValue(mLevelSkipperModeToggle, game.mLevelSkipperMode);
    ShowValue(mDemoModeToggle, game.mDemoMode);
    ShowValue(mDevWorldsToogle, game.mDevAccess);
    ShowValue(mConsumeEnergyToggle, game.mConsumeEnergy);
    ShowValue(mShowAdsToggle, game.mAdsEnabled);
    ShowValue(mDisplayFPS, game.mDisplayFPS());
    ShowValue(mControllerIncentiveToggle, game.mShowController);
    ShowValue(mDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted,
              game.mDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted);
    ShowValue(mTextDemoInactityToggle, DemoMode::sEnableInactivityRestart);
    if (mAntiAliasing)
        mAntiAliasing->SetValueQuietly(game.mCurrentScreenAntiAliasing);

    // The sliders' handlers write their labels.
    ShowValue(mTextDemoInactityDelaySlider, DemoMode::sMaxInactivityReturnToMenu);
    // Called by hand because the slider was set without an event. The handler also writes the
    // delay back, which is the value just shown if the slider can hold it.
    OnValueChangedDemoModeInactivityDelay();
    // The inverse of the division in OnControllerScaleChanged: a scale of 1.2 is shown as 12.
    ShowValue(mControllerScaleSlider, game.mTouchControllerScale * SLIDER_STEPS_PER_SCALE);
    OnControllerScaleChanged();
    // The slider's own position is the source here; only the label has to catch up with it.
    if (mMainAreaDemoLimitSlider)
        OnMainAreaLimitationChanged(mMainAreaDemoLimitSlider->Value());
    if (mOtherAreaDemoLimitSlider)
        OnOtherAreaLimitationChanged(mOtherAreaDemoLimitSlider->Value());
}

void SettingsUI::OnChanged_Language(int index) {
    // The options are the language codes themselves, so the chosen text can be passed straight on.
    // An index outside the list, such as -1, is ignored.
    if (mLanguagesDropDown && index >= 0 && index < std::ssize(mLanguagesDropDown->Options()))
        LocalizationManager::ChangeLanguage(mLanguagesDropDown->Options()[index], true);
}

void SettingsUI::OnChanged_AntiAliasing(int level) {
    Game().SetScreenAntiAliasing(level, false);
}

void SettingsUI::OnValueChangedDemoModeInactivityDelay() {
    // Both the slider and its label must be there; with either missing the delay stays as it is.
    if (!mTextDemoInactityDelay || !mTextDemoInactityDelaySlider)
        return;
    const float seconds = mTextDemoInactityDelaySlider->Value();
    DemoMode::sMaxInactivityReturnToMenu = seconds;
    mTextDemoInactityDelay->SetText(fmt::format("Demo Mode - inactivity Delay: {} sec.", seconds));
}

void SettingsUI::OnControllerScaleChanged() {
    if (!mControllerScaleText || !mControllerScaleSlider)
        return;
    Game().mTouchControllerScale = mControllerScaleSlider->Value() / SLIDER_STEPS_PER_SCALE;
    mControllerScaleText->SetText(fmt::format("Touch controller scale: x{}", Game().mTouchControllerScale));
}

void SettingsUI::OnMainAreaLimitationChanged(float levels) {
    // The cast cuts off the fraction, so 3.9 is shown as 3.
    if (mMainAreaDemoLimitText)
        mMainAreaDemoLimitText->SetText(fmt::format("Main area demo limitation: {}", static_cast<int>(levels)));
}

void SettingsUI::OnOtherAreaLimitationChanged(float levels) {
    if (mOtherAreaDemoLimitText)
        mOtherAreaDemoLimitText->SetText(fmt::format("Other areas demo limitation: {}", static_cast<int>(levels)));
}

void SettingsUI::OnChangedToogleDemoInactity() {
    // Writes straight into the static flag of DemoMode; without the toggle the flag keeps its
    // value.
    TakeValue(mTextDemoInactityToggle, DemoMode::sEnableInactivityRestart);
}

void SettingsUI::OnChangeDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted() {
    TakeValue(mDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted,
              Game().mDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted);
}

void SettingsUI::OnChangedToogleDisplayFPS() {
    // Goes through the game's setter, whereas most toggles here write a plain flag.
    if (mDisplayFPS)
        Game().SetFPSDisplayEnable(mDisplayFPS->IsOn());
}

void SettingsUI::OnChangedToogleDemoMode() {
    if (mDemoModeToggle)
        DemoMode::SetEnabled(mDemoModeToggle->IsOn());
}

void SettingsUI::OnChangedToogleGodMode(bool enabled) {
    Game().EnableGodMode(enabled);
}

void SettingsUI::OnChangedToogleControllerIncentive(bool enabled) {
    // The same flag as the player's toggle for hiding the controller, but not turned round. That
    // toggle catches up when ShowPanel next brings up the player's panel.
    Game().mShowController = enabled;
}

void SettingsUI::OnChangedToogleLevelSkipperMode() {
    TakeValue(mLevelSkipperModeToggle, Game().mLevelSkipperMode);
}

void SettingsUI::OnChangedToogleDevWorlds(bool enabled) {
    Game().mDevAccess = enabled;
}

void SettingsUI::OnChangedToogleEnergy(bool enabled) {
    Game().mConsumeEnergy = enabled;
}

void SettingsUI::OnChangedToogleAds() {
    TakeValue(mShowAdsToggle, Game().mAdsEnabled);
}

void SettingsUI::OnClickDeleteAllCloudSave() {
    Game().CloudDeleteSaves();
}

void SettingsUI::ClearAllPrefs() {
    // Empties the whole platform store, not just the entries of this screen; the values the game
    // holds in memory are not touched here.
    ThePlatform().settings.DeleteAll();
}

void SettingsUI::OnClickGetChest() {
    // Needs user data to be loaded, together with its arcade part.
    GameManager::GetUserdata()->mUserDataArcade->GiveChestpoint(POINTS_FOR_A_CHEST);
}

void SettingsUI::OnClickConsumeNoAdsAndEnergyItem() {
    GameManager::ConsumeNoAdsAndEnergyItem();
}

void SettingsUI::OnPressButtonPrevisouSessionRefresh() {
    if (!mPreviousSessionDropDown)
        return;
    // The list and the dropdown are rebuilt together and in the same order, since loading finds
    // the file by the dropdown's index.
    mSessions.clear();
    std::vector<std::string> names;
    for (const std::string& path : GameManager::GetListExistingSave(GameManager::GetBaseSaveName())) {
        // The label is the file name without folder or last extension, so "saves/slot.1.dat" reads
        // "slot.1". The full path is kept for loading.
        mSessions.push_back({std::filesystem::path(path).stem(), path});
        names.push_back(mSessions.back().text);
    }
    mPreviousSessionDropDown->SetOptions(std::move(names));
    // Picks the last entry, index 2 of three. With no saves there is nothing to pick, and -1 is
    // never set.
    if (!mSessions.empty())
        mPreviousSessionDropDown->SetValue(static_cast<int>(mSessions.size()) - 1);
}

void SettingsUI::OnPressButtonPreviousSessionLoad() {
    // Before the first refresh the list is empty, so a value of 0 fails the comparison and nothing
    // is loaded.
    if (mPreviousSessionDropDown && mPreviousSessionDropDown->Value() < std::ssize(mSessions))
        GameManager::ForceLoadSavegame(mSessions[mPreviousSessionDropDown->Value()].filename);
}

void SettingsUI::ResetSaveGameWinAndCompleteAll(bool passTutos, bool completeAll) {
    // If the reset fails, the existing progress must not be patched, so nothing below runs.
    if (!StartAfresh())
        return;
    // Fetched only after the reset, so that the changes go into the fresh save.
    UserData_Global& save = *GameManager::GetUserdata();
    for (const AreaDefData& area : Game().mGameDefinitionData->mAreas) {
        save.SetAreaHasAlreadyBeenVisited(area.mId);
        // The regions of an area form a chain from its first one, and an area without a first
        // region is passed over. Only that first region is unlocked regardless of `completeAll`.
        for (const RegionDefData* region = area.mRegionStart; region; region = region->mNextRegion)
            OpenRegion(save, *region, region == area.mRegionStart, completeAll);
    }
    // Comes after the loop, so that it works from the finished records.
    GameManager::RecalculateTmpData();
    // Without `passTutos` both flags stay as the reset left them, and the tutorial is still to be
    // played.
    if (passTutos)
        save.mHasCompletedTutorial = save.mHasPlayedAtLeastOnce = true;
    save.mDoNotGoToLastUnlockLevelOnArea = true;
    // These two belong to the running game, not to the save object; their toggles show the change
    // when the panel's values are next read.
    Game().mConsumeEnergy = Game().mAdsEnabled = false;

    if (Dialogs::sInstance)
        Dialogs::sInstance->Toast("save reseted and patched");
    if (MainMenuUI::sInstance)
        MainMenuUI::sInstance->FadeToMainMenu();
    // Saved last, so that the file holds the unlocked levels and the flags set above.
    GameManager::SaveUserData(false, true);
}
