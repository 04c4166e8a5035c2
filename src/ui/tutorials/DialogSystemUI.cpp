/*
 * Plays a conversation in two speech boxes, of which `mCurrentSelectedLayout` picks the one that
 * speaks. ShowDialog starts at the first sentence; each OnContinueDialog then turns a page, goes
 * on to the next sentence, or hides everything after the last. Showing a sentence also aims the
 * spotlight, and a highlighted button can take over from the background as the place to press. The
 * animators steer the flow too, because a tap is ignored until the current box has finished its
 * animation.
 */
#include "ui/tutorials/DialogSystemUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/text/Font.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/widgets/HighLightControler.h"

REGISTER_COMPONENT(DialogUILayout);
REGISTER_COMPONENT(DialogSystemUI);

void DialogUILayout::Describe(Fields& fields) {
    FIELD(mContentText);
    FIELD(mTapToNext);
    FIELD(mFace);
    FIELD(mName);
    FIELD(mAnimator);
    OPERATION(Disable);
}

void DialogUILayout::Fill(const DialogSentenceData& sentence, std::string_view text) {
    mContentText->SetText(text);
    mContentText->SetPage(1);
    mName->SetText(sentence.GetCharacterName());
    mFace->SetSprite(sentence.GetCharacterFaceSprite());
    mFace->SetEnabled(mFace->GetSprite() != nullptr);
}

void DialogUILayout::Show(bool islast) {
    // Only a box that is already up has to be told to enter. An inactive one starts in "Enter" by
    // itself once it is activated below.
    if (GetObject().IsActive())
        mAnimator->Play("Enter");
    mIsLast = islast;
    GetObject().SetActive(true);
    mTapToNext->SetEnabled(!mIsLast);
}

// The object stays active so that "Exit" can be seen; Disable switches it off afterwards.
void DialogUILayout::Hide() {
    if (GetObject().IsActive())
        mAnimator->Play("Exit");
}

void DialogUILayout::Disable() {
    GetObject().SetActive(false);
}

bool DialogUILayout::IsAnimating() const {
    // A box without text was not shown for this sentence, so its animator must not hold the
    // conversation up.
    return mHaveText && mAnimator->NormalizedTime() < 1;
}

bool DialogUILayout::TurnPage() {
    // Pages count from 1. With three pages, two calls move to 2 and 3 and return true; the next
    // returns false, and the tap goes on to the next sentence.
    if (!mHaveText || mContentText->Page() >= mContentText->PageCount())
        return false;
    mContentText->SetPage(mContentText->Page() + 1);
    return true;
}

void DialogSystemUI::Describe(Fields& fields) {
    FIELD(mLayoutLeft);
    FIELD(mLayoutRight);
    FIELD(mClickableBg);
    FIELD(mDefaultSpriteAsset);
    FIELD(mHilightControler);
    OPERATION(OnContinueDialog);
}

void DialogSystemUI::ShowDialog(std::shared_ptr<const DialogSystemData> data) {
    mShown = true;
    mClickableBg->SetActive(true);
    mBackgroundBlockingButton = mClickableBg->GetComponent<Button>();
    Widgets::LayOut();  // The spotlight is placed in pixels.
    mCurrentDialog = std::move(data);
    mCurrentSelectedSentence = 0;
    // The side is static and outlives a conversation, so it is reset here for the first speaker to
    // start on the left.
    mCurrentSelectedLayout = LEFT;
    const auto& ownSprites = mCurrentDialog->mGlobalSpriteAsset;
    for (DialogUILayout* box : mLayouts)
        box->mContentText->SetFont(ownSprites ? ownSprites : mDefaultSpriteAsset);
    ShowCurrentSentence();
}

void DialogSystemUI::ShowCurrentSentence() {
    const auto& sentences = mCurrentDialog->mSentences;
    const std::string text = sentences[mCurrentSelectedSentence].GetSentence();
    // A sentence may have no text and exist for its highlight alone. Then neither box is touched,
    // but the spotlight is still aimed.
    Box().mHaveText = !text.empty();
    if (Box().mHaveText) {
        Box().Fill(sentences[mCurrentSelectedSentence], text);
        mLayouts[OtherSide()]->Hide();
        Box().Show(mCurrentSelectedSentence + 1 == std::ssize(sentences));
    }
    // This comes before AimSpotlight, which turns the background off again when a button has to be
    // pressed.
    mBackgroundBlockingButton->SetInteractable(true);
    AimSpotlight();
}

void DialogSystemUI::AimSpotlight() {
    const auto& sentences = mCurrentDialog->mSentences;
    const int id = sentences[mCurrentSelectedSentence].mHilightId;
    const HilightData* hilight = mCurrentDialog->GetHilight(id);
    if (!hilight || !mHilightControler)
        return HideHilighter();
    // Two sentences in a row with the same id share one spotlight, which stays as it is instead of
    // starting anew.
    if (mCurrentSelectedSentence > 0 && sentences[mCurrentSelectedSentence - 1].mHilightId == id)
        return;

    mHilightControler->Show();
    mHilightControler->WantedSize(Vec2(hilight->mRadius));
    // The callback keeps its own copy of the reference, because the highlight list can be replaced
    // while the spotlight still holds the callback.
    if (const Ref<Button> target = hilight->mTargetButton) {
        mBackgroundBlockingButton->SetInteractable(false);
        mHilightControler->SetAnchorPos(hilight->mPos, true, [this, target] { OnTargetPressed(target); });
    } else if (hilight->mWorld) {
        mHilightControler->SetWorldPos(hilight->mPos, true, {});
    } else {
        mHilightControler->SetAnchorPos(hilight->mPos, true, {});
    }
}

void DialogSystemUI::OnTargetPressed(Button* target) {
    if (Box().IsAnimating())  // The conversation would stay, over whatever the button opens.
        return;
    // The conversation goes on before the click takes effect. The other way round, a conversation
    // opened by the click could receive the step meant for this one.
    OnContinueDialog();
    Simulateclick(target);
}

void DialogSystemUI::Simulateclick(Button* button) {
    if (button)
        button->Click();
}

void DialogSystemUI::OnContinueDialog() {
    // The order matters: TurnPage changes the page as it is asked, so it may run only for a tap
    // that counts. If it turns one, the tap is used up.
    if (!mShown || Box().IsAnimating() || Box().TurnPage())
        return;
    const auto& sentences = mCurrentDialog->mSentences;
    if (mCurrentSelectedSentence + 1 == std::ssize(sentences))
        return HideDialog();
    const std::string lastSpeaker = sentences[mCurrentSelectedSentence].GetCharacterName();
    // Names as shown are compared, not characters. Speakers A, A, B, C appear left, left, right,
    // left.
    if (sentences[++mCurrentSelectedSentence].GetCharacterName() != lastSpeaker)
        mCurrentSelectedLayout = OtherSide();
    ShowCurrentSentence();
}

void DialogSystemUI::HideDialog() {
    // The flag is cleared as it is read, so a second call does not play "Exit" again.
    if (!std::exchange(mShown, false))
        return;
    mClickableBg->SetActive(false);
    for (DialogUILayout* box : mLayouts)  // After a sentence without text, the other side's may still be up.
        box->Hide();
    HideHilighter();
}

void DialogSystemUI::HideHilighter() {
    if (mHilightControler)
        mHilightControler->Hide();
}
