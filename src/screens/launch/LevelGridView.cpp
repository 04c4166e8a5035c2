/*
 * Lists the levels of a region in a scrolling grid, and shows a region's own state on a card.
 * SetData replaces the cells, has each new one read its level's record, and lets Mesure place
 * them. OnFrame has them placed again whenever the container's width differs from the one last
 * measured. A click on a cell is handed to Dialogs.
 */
#include "screens/launch/LevelGridView.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "level/world/RegionDefData.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(LevelDisplayUI);
REGISTER_COMPONENT(LevelGridView);
REGISTER_COMPONENT(RegionDisplayUI);

namespace {

void ShowMedal(Image* medal, MedalType type, bool offered, bool won) {
    SetShown(medal, offered);
    if (medal)
        medal->SetSprite(GameManager::GetMedalSprite(type, won));
}

void Write(Text* label, std::string_view text) {
    if (label)
        label->SetText(text);
}

}  // namespace

void LevelDisplayUI::Describe(Fields& fields) {
    FIELD(mNumber);
    FIELD(mMedal_AllCollectibles);
    FIELD(mMedal_TimeAttack);
    FIELD(mLockDisplay);
}

void LevelDisplayUI::Show(const LevelDefData& level) {
    // Without a record no medal counts as won and the lock is shown.
    const UserData_Level* record = GameManager::GetUserDataLevel(&level, false);
    ShowMedal(mMedal_AllCollectibles, MedalType::eStar, level.mNbCollectibles > 0, record && record->HasMedal_Star());
    ShowMedal(mMedal_TimeAttack, MedalType::eTimer, level.mSupportTimeAttack, record && record->HasMedal_Timer());
    SetShown(mLockDisplay, !record || !record->mIsUnlocked);
    Write(mNumber, std::to_string(level.mLinearLevelNumber));
    if (auto* button = GetComponent<Button>()) {
        // The handler holds a reference to the level, so the region data must outlive the cell.
        // The record is looked up again at the click, so it may differ from the one drawn here.
        button->Clicked().Add(this, [&level] {
            if (Dialogs::sInstance)
                Dialogs::sInstance->ShowLevelDialogOrStartLevel(GameManager::GetUserDataLevel(&level, false));
        });
    }
}

void LevelGridView::Describe(Fields& fields) {
    FIELD(mLevelUiPrefab);
    FIELD(mContainerLevels);
    FIELD(mScrollView);
    FIELD(mMarginLeft);
    FIELD(mMarginRight);
    FIELD(mScrollBarWidth);
}

void LevelGridView::OnEnable() {
    if (mScrollView)
        mScrollView->SetVerticalNormalizedPosition(1);
}

void LevelGridView::OnFrame() {
    // Without cells Mesure returns before it stores the width, so this may ask again on every
    // frame until there are some.
    if (mContainerLevels && mContainerLevels->Size().x != mMeasuredWidth)
        Mesure();
}

void LevelGridView::SetData(const RegionDefData& region) {
    for (const UiRect* cell : std::exchange(mCells, {}))
        if (cell)
            cell->GetObject().Destroy();
    if (!mLevelUiPrefab || !mContainerLevels)
        return;
    for (const LevelDefData& level : region.mLevels) {
        if (auto* cell = mLevelUiPrefab->Instantiate<LevelDisplayUI>(&mContainerLevels->GetObject())) {
            cell->Show(level);
            mCells.emplace_back(&UiRect::Of(cell->GetObject()));
        }
    }
    Mesure();
}

void LevelGridView::Mesure() {
    // Null entries would break the use of front() below and leave holes in the grid.
    std::erase(mCells, nullptr);
    if (!mContainerLevels || mCells.empty())
        return;
    mMeasuredWidth = mContainerLevels->Size().x;
    const Vec2 cell = mCells.front()->Size();
    const float room = mMeasuredWidth - mMarginLeft - mMarginRight - mScrollBarWidth;
    // With a width of 1000, margins of 30 and 30 and a bar of 20, the room is 920. Cells 200 wide
    // then give 4 columns and a gap of (920 - 800) / 3 = 40. The inner maximum prevents a division
    // by zero, the outer one keeps a column when the room is narrower than a cell.
    const int columns = std::max(static_cast<int>(room / std::max(cell.x, 1.0f)), 1);
    const float gap = columns > 1 ? (room - cell.x * columns) / (columns - 1) : 0;
    for (int i = 0; i < std::ssize(mCells); ++i) {
        mCells[i]->SetAnchor(Anchor::TopLeft);
        mCells[i]->SetAnchoredPosition({mMarginLeft + (cell.x + gap) * (i % columns), -cell.y * (i / columns)});
    }
    // Rounds the rows up: 9 cells in 4 columns take (9 + 3) / 4 = 3 rows.
    mContainerLevels->SetHeight(cell.y * ((std::ssize(mCells) + columns - 1) / columns));
}

void RegionDisplayUI::Describe(Fields& fields) {
    FIELD(mName);
    FIELD(mImage);
    FIELD(mLockedPanel);
    FIELD(mMedalsNeeded);
    FIELD(mUnlockedPanel);
    FIELD(mMedalsCollected);
}

bool RegionDisplayUI::SetWorld(const RegionDefData& data, const RegionDefData* previousWorld) {
    Write(mName, data.mDisplayName);
    if (mImage && !data.mSprite.empty())
        mImage->SetSprite(Resources::Load<Sprite>(data.mSprite));

    // The previous region is only tested for null: a region without one, or with a price of zero,
    // is never locked.
    const bool locked = previousWorld && data.mUnlockMedalsCount > 0 && !GameManager::IsRegionUnlocked(data) &&
                        !GameManager::IsGodMode();
    SetShown(mLockedPanel, locked);
    SetShown(mUnlockedPanel, !locked);
    UserData_Global* save = GameManager::GetUserdata();
    const UserData_Region* record = save ? save->GetUserRegiondata(data, false) : nullptr;
    Write(mMedalsNeeded, std::to_string(data.mUnlockMedalsCount));
    Write(mMedalsCollected, fmt::format("{}/{}", record ? record->mTmpNbMedalsCollected : 0, data.mNbTotalMedals));
    return !locked;
}
