/*
 * Ignores presses for a short countdown after each level load, while the fill image drains. A
 * later press skips at once if the saved record has the level completed or skipped, and otherwise
 * opens the dialog that sells the skip. In arcade and test play the button switches itself off and
 * does not listen for levels.
 */
#include "screens/assists/SkipButtonBehavior.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Progress.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Image.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/tutorials/TutorialController.h"

REGISTER_COMPONENT(SkipButtonBehavior);

void SkipButtonBehavior::Describe(Fields& fields) {
    FIELD(mFillImage);
    FIELD(mFillDuration);
    OPERATION(SkipLevel);
}

void SkipButtonBehavior::OnStart() {
    if (LevelManager::IsArcade() || LevelManager::IsTestPlay()) {
        GetObject().SetActive(false);
        return;
    }
    LevelManager::AddLevelLoadedListener(*this);
    StartDisabledDelay();
}

void SkipButtonBehavior::StartDisabledDelay() {
    // The exchange returns the old value, so a call during the countdown leaves the timer running
    // instead of starting it again.
    if (std::exchange(mCanSkipLevel, false))
        mTimer = mFillDuration;
}

void SkipButtonBehavior::OnFrame() {
    if (mCanSkipLevel)
        return;
    mTimer -= Time::Delta();
    mCanSkipLevel = mTimer <= 0;
    // With a duration of 0.5, a timer at 0.2 fills 0.4 of the image. The last step can take the
    // timer below zero, so the end is set to 0 outright.
    if (mFillImage)
        mFillImage->SetFill(mCanSkipLevel ? 0 : mTimer / mFillDuration);
}

void SkipButtonBehavior::SkipLevel() {
    const LevelDefData* definition = LevelManager::currentLevelDefData();
    if (!mCanSkipLevel || !definition || !LevelManager::ReadyLevel())
        return;
    AnalyticsHelper::SkipBtnPressed(definition);
    const UserData_Level* record = GameManager::GetUserDataLevel(definition, true);
    if (record && (record->mIsCompleted || record->mIsSkipped))
        LevelManager::instance()->SkipLevel(false, true);
    else if (Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowSkipLevelDialog();
    TutorialController::EndSkipperTutorial();
}
