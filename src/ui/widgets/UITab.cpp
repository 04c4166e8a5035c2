/*
 * Shows a tab's two independent states: selection swaps the backgrounds and plays an animation,
 * availability swaps the medals. Each state is also kept in a flag for its getter. Clicks do not
 * arrive here but at a UIEmptyClickable that is looked up when the listener is set.
 */
#include "ui/widgets/UITab.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/SetShown.h"
#include "ui/widgets/UIEmptyClickable.h"

REGISTER_COMPONENT(UITab);

void UITab::Describe(Fields& fields) {
    FIELD(mBgSelected);
    FIELD(mBgUnselected);
    FIELD(mIcon);
    FIELD(mMedal);
    FIELD(mMedalUnavailableIcon);
    FIELD(mRect);
    FIELD(mAnimator);
}

void UITab::SetListener(std::function<void()> action) {
    // If none is found the action is dropped, and the tab does not react to clicks.
    if (auto* clickable = GetObject().GetComponentInChildren<UIEmptyClickable>(SceneObject::Search::All))
        clickable->SetListener(std::move(action));
}

void UITab::SetIconSprite(std::shared_ptr<Sprite> sprite) {
    if (mIcon)
        mIcon->SetSprite(std::move(sprite));
}

void UITab::SetActive(bool active) {
    GetObject().SetActive(active);
}

void UITab::SetSelected(bool selected) {
    // The flag is left alone too, so a tab must be activated before it is selected.
    if (!GetObject().IsActive())
        return;
    if (mAnimator)
        mAnimator->Play(selected ? "selected" : "unselected");
    SetShown(mBgSelected, selected);
    SetShown(mBgUnselected, !selected);
    mIsSelected = selected;
}

// Unlike SetSelected, this also takes effect while the tab is inactive.
void UITab::SetAvailable(bool available) {
    SetShown(mMedal, available);
    SetShown(mMedalUnavailableIcon, !available);
    mAvailable = available;
}

std::shared_ptr<Sprite> UITab::GetAvailableIconSprite() const {
    // Callers get null when the tab has no medal image.
    return mMedal ? mMedal->GetSprite() : nullptr;
}

std::shared_ptr<Sprite> UITab::GetUnavailableIconSprite() const {
    return mMedalUnavailableIcon ? mMedalUnavailableIcon->GetSprite() : nullptr;
}
