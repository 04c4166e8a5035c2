/*
 * Shows a dialog that lists each achievement in VantrelAchievements::ALL and marks the earned
 * ones. Open asks the games service for the earned ids, and only in the answer is a sheet
 * instantiated, given its callback, filled and then shown. The callback waits in mOnClosed until
 * Close hands it back; when no sheet can be made, Open calls it directly, so the caller hears back
 * either way.
 */
#include "core/saves/AchievementsSheet.h"

#include <algorithm>

#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Platform.h"
#include "platform/games/GamesService.h"
#include "services/achievements/VantrelAchievements.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Strings.h"

namespace {

// An achievement still to earn is drawn faded.
constexpr float TO_EARN_ALPHA = 0.45f;

// Null when the prefab does not load or there is no Dialogs instance to be its parent. Open then
// goes the same way as after a failed fetch.
AchievementsSheet* MakeSheet() {
    const auto sheet = Resources::Load<Template>("Prefabs/AchievementsSheet");
    return sheet && Dialogs::sInstance ? sheet->Instantiate<AchievementsSheet>(&Dialogs::sInstance->GetObject())
                                       : nullptr;
}

// Null when the row has no such child or the child lacks the component, so SetText and Fade pass
// over parts that a prefab leaves out.
template <class T>
T* Part(SceneObject& row, std::string_view child) {
    SceneObject* found = row.Find(child);
    return found ? found->GetComponent<T>() : nullptr;
}

void SetText(SceneObject& row, std::string_view child, const std::string& text) {
    if (Text* label = Part<Text>(row, child))
        label->SetText(text);
}

void Fade(SceneObject& row, std::string_view child) {
    // The alpha is scaled rather than replaced: a part drawn at 0.8 ends at 0.36.
    if (Graphic* graphic = Part<Graphic>(row, child))
        graphic->SetAlpha(graphic->GetColor().a * TO_EARN_ALPHA);
}

}  // namespace

REGISTER_COMPONENT(AchievementsSheet);

void AchievementsSheet::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mSummary);
    FIELD(mList);
    FIELD(mRow);
}

void AchievementsSheet::Open(std::function<void()> onClosed) {
    ThePlatform().games->FetchEarnedAchievements([onClosed](GamesService::Status status, const auto& earnedIds) {
        if (AchievementsSheet* sheet = status == GamesService::Status::Success ? MakeSheet() : nullptr) {
            sheet->mOnClosed = onClosed;
            sheet->Fill(earnedIds);
            sheet->Show();
        } else if (onClosed) {
            onClosed();
        }
    });
}

void AchievementsSheet::Fill(const std::vector<std::string>& earnedIds) {
    int earnedCount = 0;
    for (const VantrelAchievement* achievement : VantrelAchievements::ALL) {
        const bool earned = std::ranges::count(earnedIds, achievement->mId()) > 0;
        // Counted before the row is made, so the summary stays right even when a row cannot be
        // instantiated.
        earnedCount += earned;
        SceneObject* row = mRow && mList ? mRow->Instantiate(mList.Get()) : nullptr;
        if (!row)
            continue;
        row->SetName(achievement->mSetting);
        SetText(*row, "Name", LocalizationManager::LocalizeIfNeeded(achievement->mTitle));
        SetText(*row, "Effect", LocalizationManager::LocalizeIfNeeded(achievement->mDescription));
        if (!earned) {
            for (const std::string_view part : {"Picture", "Name", "Effect"})
                Fade(*row, part);
        }
        SetShown(row->Find("Earned"), earned);
    }
    if (mSummary)
        mSummary->SetText(LocalizationManager::Format(Localization::Strings::achievements_earned, earnedCount,
                                                      std::ssize(VantrelAchievements::ALL)));
}

void AchievementsSheet::Close(bool instant, bool playAudio, bool isForced) {
    Dialog::Close(instant, playAudio, isForced);
    // The callback is moved out before it runs, so a second Close, even one made from inside it,
    // finds mOnClosed empty.
    if (const auto onClosed = std::exchange(mOnClosed, {}))
        onClosed();
}
