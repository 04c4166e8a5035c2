/*
 * Turns buttons into editor tools and flips labels between two texts. A tool button registers with
 * EditorUI when it starts. Each click flips its own flag, then either hands its state, its subject
 * and its flavour to EditorUI or clears what is in hand. Disable puts the button down without
 * calling EditorUI.
 */
#include "editor/screen/EditorBtn.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"

REGISTER_COMPONENT(EditorBtn);
REGISTER_COMPONENT(EditorBtnLabelSwitcher);

using eState = EditorUI::eState;

namespace {

constexpr Color IN_HAND_TINT{0, 1, 0, 1};

}  // namespace

void EditorBtn::Describe(Fields& fields) {
    FIELD(mState);
    FIELD(mPropertyType);
    FIELD(mCollectibleType);
    FIELD(mFlavour);
}

void EditorBtn::OnStart() {
    // Kept before the first tint, so that UpdateVisual starts from the same colour each time and
    // tints do not pile up.
    if (const auto* face = GetComponent<Graphic>())
        mOwnColor = face->GetColor();
    if (auto* button = GetComponent<Button>())
        button->Clicked().Add(this, [this] { OnClickEvent(); });
    if (EditorUI::sInstance)
        EditorUI::sInstance->RegisterButton(*this);
}

void EditorBtn::OnClickEvent() {
    EditorUI* ui = EditorUI::sInstance;
    if (!ui)
        return;
    mEnabled = !mEnabled;
    if (mEnabled) {
        ui->SetState(mState);
        if (mState == eState::AddBlock)
            ui->SetStateSetBlock();
        else if (mState == eState::SetCollectible)
            ui->SetStateSetCollectible(mCollectibleType);
        else if (mState == eState::SetProperty)
            ui->SetStateSetProperty(mPropertyType);
        ui->SetFlavour(mFlavour);
    } else {
        ui->Clear();
    }
    // Comes last, so the colour follows the flag even if the calls above have led back to Disable.
    UpdateVisual();
}

void EditorBtn::Disable() {
    mEnabled = false;
    UpdateVisual();
}

void EditorBtn::UpdateVisual() const {
    // The tint multiplies: in hand only the green part and the alpha remain, and white gives the
    // button's own colour back.
    if (auto* face = GetComponent<Graphic>())
        face->SetColor(mOwnColor * (mEnabled ? IN_HAND_TINT : WHITE));
}

void EditorBtnLabelSwitcher::Describe(Fields& fields) {
    FIELD(mEnabled);
    FIELD(mEnabledText);
    FIELD(mDisabledText);
    OPERATION(SwitchState);
}

void EditorBtnLabelSwitcher::OnStart() {
    mText = GetObject().GetComponentInChildren<Text>();
    Show();
}

void EditorBtnLabelSwitcher::SwitchState() {
    mEnabled = !mEnabled;
    Show();
}

void EditorBtnLabelSwitcher::Show() const {
    if (mText)
        mText->SetText(mEnabled ? mEnabledText : mDisabledText);
}
