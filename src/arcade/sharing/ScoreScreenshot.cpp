/*
 * Shows a card with the score, captures it from the screen as a PNG and hands it to the native
 * share with a random catch phrase. Opening only starts the card's animation; the capture waits
 * for TakeScreenShot or StartScreenShot, which are exposed as operations, and then runs as a
 * routine. mTakeShot blocks a second opening until the capture is over, and mCanBeHidden keeps the
 * back key from closing the card before that. Hiding takes two steps: an animation, then
 * OnHideAnimationEnds, which switches the objects off.
 */
#include "arcade/sharing/ScoreScreenshot.h"

#include <fmt/chrono.h>

#include "engine/animation/Animator.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/CanvasGroup.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "presentation/tweens/EasyEffectColor.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/sharing/ZunaNativeShare.h"
#include "ui/SetContent.h"
#include "ui/SetShown.h"
#include "ui/localization/LocalizationManager.h"

REGISTER_COMPONENT(ScoreScreenshot);

void ScoreScreenshot::Describe(Fields& fields) {
    FIELD(mScorePanel);
    FIELD(mBlackBG);
    FIELD(mScoreText);
    FIELD(mShotArea);
    FIELD(mWhiteEffect);
    FIELD(mAnimator);
    FIELD(mCanvasGroup);
    FIELD(mCatchPhrasePool);
    OPERATION(TakeScreenShot);
    OPERATION(StartScreenShot);
    OPERATION(HideScreenShot);
    OPERATION(OnHideAnimationEnds);
}

void ScoreScreenshot::ShareScore(int score) {
    if (sInstance)
        sInstance->OpenAndTakeScreenShot(score);
    // The click is counted even if there is no card in the scene or one is already waiting for its
    // capture.
    AnalyticsHelper::ArcadeBtnShareClick(score);
}

void ScoreScreenshot::OpenAndTakeScreenShot(int score) {
    // Tests and sets the flag in one step; CaptureAndShare clears it.
    if (std::exchange(mTakeShot, true))
        return;
    SetShown(mScorePanel, true);
    SetShown(mBlackBG, true);
    SetHideable(false);
    SetContent(mScoreText, score);
    Play("ScorePanelAppear");
}

void ScoreScreenshot::TakeScreenShot() {
    if (mScorePanel && mScorePanel->IsActive())
        StartScreenShot();
}

void ScoreScreenshot::StartScreenShot() {
    StartRoutine(CaptureAndShare());
}

Routine ScoreScreenshot::CaptureAndShare() {
    // The frame has to be fully drawn first, or the card could be missing from the picture.
    co_await EndOfFrame();
    try {
        const std::filesystem::path picture = SaveCapture();
        ZunaNativeShare::Share(PickCatchPhrase(), picture);
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot share the score: {}", error.what());
    }
    // Reached after a logged failure as well, so a capture that went wrong still leaves a card
    // that can be closed and opened again.
    mTakeShot = false;
    SetHideable(true);
}

std::filesystem::path ScoreScreenshot::SaveCapture() const {
    const Int2 corner = mShotArea ? Int2(mShotArea->Position()) : Int2{};
    // The second value is a size: a corner at (100, 200) on a 1080 x 1920 screen gives 980 x 1720.
    // Without a shot area the corner is (0, 0) and the whole screen is taken.
    const std::optional<std::string> png = Rendering::CapturePng(PixelRect{corner, Screen::Size() - corner});
    if (!png)
        throw std::runtime_error("the screen cannot be read");
    // The white effect starts after the pixels are read, so it does not show in the picture.
    if (mWhiteEffect) {
        SetShown(mWhiteEffect, true);
        mWhiteEffect->StartEffect(true);
    }
    const std::filesystem::path file = ScreenShotName();
    ThePlatform().files.WriteText(file, *png);
    return file;
}

std::filesystem::path ScoreScreenshot::ScreenShotName() {
    const Platform& platform = ThePlatform();
    return platform.files.Folder() / "scores" /
           fmt::format("{:%Y-%m-%d_%H-%M-%S}.png", platform.clock->LocalCalendar());
}

std::string ScoreScreenshot::PickCatchPhrase() const {
    if (mCatchPhrasePool.empty())
        return "";
    const std::string& key = mCatchPhrasePool[CosmeticRandom().Range(0, static_cast<int>(mCatchPhrasePool.size()))];
    const std::string link = ZunaNativeShare::APP_URL();
    return LocalizationManager::Format(key, "Vantrel") + (link.empty() ? "" : '\n' + link);
}

bool ScoreScreenshot::HideOnback() {
    if (!sInstance || !sInstance->mCanBeHidden)
        return false;
    sInstance->HideScreenShot();
    return true;
}

void ScoreScreenshot::HideScreenShot() {
    SetHideable(false);
    Play("ScorePanelHide");
}

void ScoreScreenshot::OnHideAnimationEnds() {
    if (mAnimator)
        mAnimator->SetEnabled(false);
    SetShown(mScorePanel, false);
    SetShown(mBlackBG, false);
    SetShown(mWhiteEffect, false);
}

void ScoreScreenshot::SetHideable(bool hideable) {
    mCanBeHidden = hideable;
    if (mCanvasGroup)
        mCanvasGroup->SetInteractable(hideable);
}

void ScoreScreenshot::Play(std::string_view state) {
    if (!mAnimator)
        return;
    // OnHideAnimationEnds leaves the animator disabled, so it is enabled before it is given a
    // state.
    mAnimator->SetEnabled(true);
    mAnimator->Play(state);
}
