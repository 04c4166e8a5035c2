/*
 * Asks the player for a star rating and decides when to ask unprompted. At scene start
 * RequestRatingAutoShow compares the run of completed levels with a threshold that grows with the
 * saved prompt count, stores the new count and opens the dialog. ClickStar marks the save as
 * accepted, whatever the rating, which ends the automatic prompts.
 */
#include "ui/offers/InviteToRateDialog.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(InviteToRateDialog);
REGISTER_COMPONENT(RequestRatingAutoShow);

namespace {

constexpr int BEST_RATING = 5;
constexpr int MOST_PROMPTS = 100;
constexpr int LEVELS_BEFORE_FIRST_PROMPT = 11;
constexpr int LEVELS_BETWEEN_PROMPTS = 20;
constexpr const char* APPLICATION_ID = "com.zuna.vantrel";

/// The prompt is due once more levels than this are completed.
int64_t LevelsBeforePrompt(int promptsUsed) {
    // Gives 11 before the first prompt, 31 after one and 51 after two; 64 bits keep a large saved
    // count from overflowing.
    return LEVELS_BEFORE_FIRST_PROMPT + int64_t{LEVELS_BETWEEN_PROMPTS} * promptsUsed;
}

}  // namespace

void InviteToRateDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mStars);
    FIELD(mStarFilledSprite);
    FIELD(mStarUnfilledSprite);
    OPERATION_WITH(int, ClickStar);
    OPERATION(CloseFromStars);
    OPERATION(OpenStore);
}

void InviteToRateDialog::Show() {
    AnalyticsHelper::InviteToRateDisplayed();
    mStarsClicked = false;
    Dialog::Show();
    FillStars(0);
}

void InviteToRateDialog::Close(bool instant, bool playAudio, bool) {
    // Tested before the base class closes the dialog. An answer in stars is no dismissal.
    if (mShown && !mStarsClicked)
        AnalyticsHelper::InviteToRateDissmissed();
    Dialog::Close(instant, playAudio, false);
}

void InviteToRateDialog::ClickStar(int starClicked) {
    // Must come before CloseFromStars, or Close would report the answer as a dismissal.
    mStarsClicked = true;
    FillStars(starClicked);
    if (UserData_Global* save = GameManager::GetUserdata()) {
        save->mInviteToRateDialogAccepted = true;
        GameManager::SaveUserData(true, false);
    }
    AnalyticsHelper::InviteToRateResult(starClicked);
    if (starClicked == BEST_RATING)
        OpenStore();
    CloseFromStars();
}

bool InviteToRateDialog::OpenStore() {
    const std::string listing = ThePlatform().configuration.Text("links.storeListing");
    const char separator = listing.find('?') == std::string::npos ? '?' : '&';
    return !listing.empty() && ThePlatform().links->Open(listing + separator + "id=" + APPLICATION_ID);
}

void InviteToRateDialog::FillStars(int count) {
    for (int number = 1; Image * star : mStars) {
        if (star)
            star->SetSprite(number <= count ? mStarFilledSprite : mStarUnfilledSprite);
        // Counts empty slots too, so that a missing star does not shift the numbers of the rest.
        ++number;
    }
}

std::optional<int> RequestRatingAutoShow::PromptCountAfter(int levelsCompleted, int count) {
    if (levelsCompleted <= LevelsBeforePrompt(count))
        return std::nullopt;
    // Passes over thresholds already reached, so that they do not prompt one by one: 60 levels
    // with a count of 0 go past 11, 31 and 51 and return 3, and the next prompt waits for level
    // 72.
    while (count < MOST_PROMPTS && LevelsBeforePrompt(count) <= levelsCompleted)
        ++count;
    return count;
}

void RequestRatingAutoShow::OnStart() {
    if (sCheckedFor == GameManager::sInstance)
        return;
    // Set before the checks below, so a start that shows nothing also uses up this run's only
    // check.
    sCheckedFor = GameManager::sInstance;
    UserData_Global* save = GameManager::GetUserdata();
    if (!save || save->mInviteToRateDialogAccepted || !Dialogs::sInstance)
        return;
    const std::optional<int> count =
        PromptCountAfter(GameManager::GetNumberOfConsecutiveLevelCompleted(), save->mInviteToRateDialogDisplayedCount);
    if (!count)
        return;
    save->mInviteToRateDialogDisplayedCount = *count;
    GameManager::SaveUserData(false, false);
    Dialogs::sInstance->InviteToRate();
}
