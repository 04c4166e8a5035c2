#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class CanvasGroup;
class Image;
class RankList;
class ScrollView;
class Text;

namespace LeaderBoardsCore {
class LeaderBoardLeague;
class ScoreEntry;
}  // namespace LeaderBoardsCore

/// One player on the strip. It keeps nothing of the row, which the next reply of the server replaces.
class LeaderboardElementDisplay : public Component {
public:
    void SetScoreEntry(const LeaderBoardsCore::ScoreEntry& entry);
    void SetIsPlayerScore(bool isPlayer);
    void Show();
    void Hide();

    void Describe(Fields& fields) override;

private:
    void BindName(std::string_view key);  ///< An empty key lets the name be.

    std::shared_ptr<RankList> mRankList;
    Ref<Text> mScoreText;
    Ref<Text> mNameText;
    Ref<Image> mAvatar;
    Ref<Image> mFrame;
    Ref<SceneObject> mPlayerIndicator;
};

/// The part of a table around the player, in a row that scrolls.
class LeaderboardListHorizontalDisplay : public Component {
public:
    void PopulateLeaderboard(LeaderBoardsCore::LeaderBoardLeague* league);
    void FocusOnPlayerScore();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;

    Ref<CanvasGroup> mCanvasGroup;

private:
    static constexpr int mMaxFrameBeforeFocus = 3;  // The layout takes that long to settle.

    void KeepInFocus();

    Ref<ScrollView> mScrollRect;
    std::vector<Ref<LeaderboardElementDisplay>> mLeaderboardElements;

    int mEntryCount = 0;
    int mCurPlayerIndex = -1;  // Of the player's slot.
    int mCurFrameBeforeFocus = 0;
};
