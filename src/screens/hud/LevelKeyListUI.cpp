/*
 * Builds and lights the row of key icons. ResetKeycount makes a fresh icon for each needed key and
 * starts their staggered entry, and UpdateList lights the next icon when a key arrives. The row
 * keeps its own counts, which may trail those of the level while keys are on their way. FitIcons
 * has to follow each change of the list, as it sets the width and the overlap.
 */
#include "screens/hud/LevelKeyListUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "level/grid/Level.h"
#include "level/views/PrefabManager.h"
#include "presentation/effects/UIEffectManager.h"

REGISTER_COMPONENT(LevelKeyUIItem);
REGISTER_COMPONENT(LevelKeyListUI);

void LevelKeyUIItem::Describe(Fields& fields) {
    OPERATION_WITH(std::string, PlayEffect);
}

// The settings panel may have hidden it half way through an animation.
void LevelKeyUIItem::OnEnable() {
    // Starts at the end of the state, so the icon is shown as settled and does not play its entry
    // again.
    Play(mCaught ? "KeyCollected" : "KeyAppear", 1);
}

void LevelKeyUIItem::Appear(float delay) {
    // With a delay the icon hides now, and AppearAfter later calls back with 0, which plays the
    // entry.
    Play(delay == 0 ? "KeyAppear" : "Hidden");
    if (delay != 0)
        StartRoutine(AppearAfter(delay));
}

Routine LevelKeyUIItem::AppearAfter(float delay) {
    co_await Seconds(delay);
    Appear(0);
}

void LevelKeyUIItem::Catched() {
    // An entry that is still waiting would otherwise play KeyAppear over the collected state.
    StopAllRoutines();
    mCaught = true;
    Play("KeyCollected");
}

void LevelKeyUIItem::Play(std::string_view state, float from) {
    if (auto* animator = GetComponent<Animator>())
        animator->Play(state, from);
}

void LevelKeyUIItem::PlayEffect(const std::string& fxName) {
    UIEffectManager::PlayEffect(fxName);
}

void LevelKeyListUI::Describe(Fields& fields) {
    FIELD(mAppearDelay);
}

void LevelKeyListUI::OnCreate() {
    sInstance = this;
    // Returns before mThisRectTrans is set, so ResetKeycount has to leave early in the arcade too.
    if (LevelManager::IsArcade()) {
        GetObject().SetActive(false);
        return;
    }
    mThisRectTrans = &UiRect::Of(GetObject());
    // Read before FitIcons, which narrows the row to 0 while it has no icons.
    mFullWidth = mThisRectTrans->Size().x;
    FitIcons();
    LevelManager::AddLevelLoadedListener(*this);
}

void LevelKeyListUI::ResetKeycount() {
    const auto level = LevelManager::currentLevel();
    if (!level || LevelManager::IsArcade())
        return;
    mKeyNeeded = level->mKeyNeeded;
    mKeyCollected = level->mKeyCollected;

    RemoveIcons();
    for (int index = 0; index < mKeyNeeded; ++index) {
        const SceneObject* object = PrefabManager::GetPrefab("UI/KeyImg", &GetObject());
        if (auto* icon = object ? object->GetComponent<LevelKeyUIItem>() : nullptr) {
            // With a delay of 0.1, the third icon appears after 0.2 seconds.
            icon->Appear(mAppearDelay * static_cast<float>(index));
            mKeyList.emplace_back(icon);
        }
    }
    FitIcons();
}

void LevelKeyListUI::RemoveIcons() {
    for (const LevelKeyUIItem* icon : std::exchange(mKeyList, {})) {
        icon->GetObject().SetActive(false);  // Or it would hold its place in the row for this frame.
        icon->GetObject().Destroy();
    }
}

void LevelKeyListUI::FitIcons() {
    const auto count = static_cast<float>(mKeyList.size());
    // Takes the last icon's width for all of them.
    const float wanted = mKeyList.empty() ? 0 : count * UiRect::Of(mKeyList.back()->GetObject()).Size().x;
    mThisRectTrans->SetWidth(std::min(wanted, mFullWidth));
    // Five icons of 100 in a row of 400 want 500, so each of the 4 gaps becomes (400 - 500) / 4 =
    // -25. A single icon has no gap, and the test on count avoids a division by 0.
    if (auto* row = GetComponent<HorizontalLayout>())
        row->SetSpacing(count > 1 && wanted > mFullWidth ? (mFullWidth - wanted) / (count - 1) : 0);
}

void LevelKeyListUI::UpdateList() {
    const auto level = LevelManager::ReadyLevel();
    if (!level || LevelManager::IsArcade())
        return;
    const bool sameNeed = mKeyNeeded == level->mKeyNeeded;
    if (sameNeed && mKeyCollected == level->mKeyCollected)
        return;
    // The old count is the index of the next unlit icon. The last test covers a row with fewer
    // icons than keys.
    if (sameNeed && mKeyCollected < level->mKeyCollected && mKeyCollected < std::ssize(mKeyList))
        mKeyList[mKeyCollected]->Catched();
    mKeyNeeded = level->mKeyNeeded;
    // Goes up by one and does not copy the level's count: with two keys picked up and none
    // arrived, the first call lights icon 0 and the second icon 1.
    ++mKeyCollected;
}
