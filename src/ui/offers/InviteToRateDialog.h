#pragma once

#include <memory>
#include <vector>

#include "ui/dialogs/Dialog.h"

class GameManager;
class Image;
class Sprite;

/// Asks for one to five stars. Five lead on to the game's store page.
class InviteToRateDialog : public Dialog {
public:
    using Dialog::Close;
    void Show() override;
    void Close(bool instant, bool playAudio, bool isForcedToClose) override;

    void ClickStar(int starClicked);  ///< From 1.
    void CloseFromStars() { Close(); }
    bool OpenStore();  ///< False when the setting "links.storeListing" is empty, or it did not open.

    void Describe(Fields& fields) override;

private:
    void FillStars(int count);

    std::vector<Ref<Image>> mStars;
    std::shared_ptr<Sprite> mStarFilledSprite;
    std::shared_ptr<Sprite> mStarUnfilledSprite;

    bool mStarsClicked = false;
};

/// Opens the rating dialog when its scene starts, once a run, after 12 levels in a row and then after every 20 more,
/// until the player has given stars.
class RequestRatingAutoShow : public Component {
public:
    /// The save's count of prompts after one is shown now; none when none is due.
    static std::optional<int> PromptCountAfter(int levelsCompleted, int count);

    void OnStart() override;

private:
    static inline Ref<GameManager> sCheckedFor;  ///< Once in each run of the game.
};
