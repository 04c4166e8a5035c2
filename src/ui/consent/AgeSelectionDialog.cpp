/*
 * Turns a scrolled list into an age. Setup builds evenly spaced rows, so the content's y divided
 * by `mNumberHeight` tells which row is in the middle. Each frame while shown, OnFrame snaps to a
 * row unless the player is dragging, and enables the accept button on real ages only. ValidateAge
 * then passes the answer on, runs the callback and closes.
 */
#include "ui/consent/AgeSelectionDialog.h"

#include "core/GameManager.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "services/ads/AdsManager.h"
#include "services/consent/PrivacyPolicyAndTosConsent.h"

REGISTER_COMPONENT(AgeSelectionDialog);

namespace {

// Row 0 stands at 2, one below the youngest age, so row 1 is 3 and the last row, 97, is 99.
constexpr int AGE_OF_ROW_0 = AgeSelectionDialog::MIN_AGE - 1;
constexpr int LAST_ROW = AgeSelectionDialog::MAX_AGE - AGE_OF_ROW_0;
constexpr int ADULT_AGE = 18;
constexpr float ROW_PITCH = 1.2f;  // in heights of a row

}  // namespace

void AgeSelectionDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mScrollViewRect);
    FIELD(mNumberTemplate);
    FIELD(mAcceptButton);
    FIELD(mVelocityThreasholdForSnap);
    OPERATION(ValidateAge);
    OPERATION_WITH(bool, ChangeDrag);
}

UiRect* AgeSelectionDialog::Content() const {
    return mScrollViewRect ? mScrollViewRect->Content() : nullptr;
}

void AgeSelectionDialog::Show(std::function<void()> onAgeSelected) {
    mCloseCallBack = std::move(onAgeSelected);
    Setup();
    Show();
}

void AgeSelectionDialog::Setup() {
    if (!Content() || !mNumberTemplate)
        return;
    for (const auto& row : Content()->GetObject().Children())
        row->Destroy();

    const float viewHeight = mScrollViewRect->ViewportSize().y;
    for (int index = 0; index <= LAST_ROW; ++index)
        AddRow(index, -viewHeight / 2);
    // Needs the row distance that AddRow has set. The extra view height lets the first and last
    // rows reach the middle: a view of 300 and a distance of 60 give 300 + 97 * 60 = 6120, which
    // leaves 5820 to scroll, exactly 97 rows.
    Content()->SetHeight(viewHeight + LAST_ROW * mNumberHeight);
    RestOn(0);
    mVelocityCancelledOnce = false;
}

void AgeSelectionDialog::AddRow(int index, float firstY) {
    UiRect* row = mNumberTemplate->Instantiate<UiRect>(&Content()->GetObject());
    if (!row)
        return;
    const std::string number = std::to_string(AGE_OF_ROW_0 + index);
    mNumberHeight = row->Size().y * ROW_PITCH;
    row->SetAnchoredPosition({0, firstY - index * mNumberHeight});
    row->GetObject().SetName("Num_" + number);
    if (Text* text = row->GetObject().GetComponentInChildren<Text>())
        text->SetText(index == 0 ? "-" : number);
}

int AgeSelectionDialog::GetCurrentIndexSelection() const {
    if (!Content() || mNumberHeight <= 0)
        return 0;
    // Half a row is added to round to the nearest: with a distance of 60, y = 89 gives row 1 and y
    // = 90 gives row 2.
    return static_cast<int>((Content()->AnchoredPosition().y + mNumberHeight / 2) / mNumberHeight);
}

int AgeSelectionDialog::GetCurrentAgeSelection() const {
    const int index = GetCurrentIndexSelection();
    return index >= 1 && index <= LAST_ROW ? AGE_OF_ROW_0 + index : -1;
}

void AgeSelectionDialog::ChangeDrag(bool dragStatus) {
    mUserDrag = dragStatus;
    mTargetIndex.reset();
}

void AgeSelectionDialog::OnFrame() {
    if (!mShown || !Content())
        return;
    // The first shown frame returns to "-", dropping any movement since Setup.
    if (!std::exchange(mVelocityCancelledOnce, true))
        RestOn(0);
    if (!mUserDrag)
        Snap();
    if (mAcceptButton)
        mAcceptButton->SetInteractable(GetCurrentAgeSelection() != -1);
}

void AgeSelectionDialog::Snap() {
    if (std::abs(mScrollViewRect->Velocity().y) >= mVelocityThreasholdForSnap) {
        mTargetIndex.reset();
        return;
    }
    const bool isNew = !mTargetIndex;
    if (isNew)
        mTargetIndex = std::clamp(GetCurrentIndexSelection(), 0, LAST_ROW);
    // The sign tells when the row has been passed. With a distance of 60, y = 100 picks row 2 at
    // 120 and moves with sign 1; at y = 125 the sign is -1, so the list is put exactly on 120.
    const float side = glm::sign(mNumberHeight * *mTargetIndex - Content()->AnchoredPosition().y);
    if (isNew)
        mTargetDeltaSign = side;

    if (side != 0 && side == mTargetDeltaSign)
        mScrollViewRect->SetVelocity({0, mVelocityThreasholdForSnap * side});
    else
        RestOn(*mTargetIndex);
}

void AgeSelectionDialog::RestOn(int index) {
    mScrollViewRect->StopMovement();
    Content()->SetAnchoredPosition({0, mNumberHeight * index});
    mTargetIndex.reset();
}

void AgeSelectionDialog::ValidateAge() {
    const int age = GetCurrentAgeSelection();
    if (age >= ADULT_AGE && GameManager::sInstance)
        GameManager::sInstance->CloudInit({});
    // Stored before AdsManager hears that the privacy settings are set.
    PrivacyPolicyAndTosConsent::SetIsAtLeast18(age >= ADULT_AGE, age);
    if (AdsManager::sInstance)
        AdsManager::sInstance->OnPrivacySettingsSet();
    if (const std::function<void()> callback = std::exchange(mCloseCallBack, {}))
        callback();
    Close();
}
