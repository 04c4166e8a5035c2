#pragma once

#include <vector>

#include "ui/dialogs/Dialog.h"

class ArcadeBonusItem;
class Button;
class GameBonusIcon;
class Text;

/// Comes before every run: the best score, the choice of bonuses and the way to the chests.
class InfiniteModeDialogUI : public Dialog {
public:
    static inline Ref<InfiniteModeDialogUI> sInstance;

    void Show() override;
    void ShowFromManualRestart();

    void StartInfiniteMode();
    void OnCloseBtnPressed();
    void Share();
    void ManageChestCount();

    /// Two bits for each bonus, for the reports: 0 not owned, 1 owned, 3 selected.
    int GenerateBitFlagForBonuses() const;
    static int GetBonusBitFlag(const ArcadeBonusItem& item);

    void Describe(Fields& fields) override;
    void CustomAwake() override;
    void OnStart() override;

private:
    void OpenChests();

    Ref<Text> mScoreText;
    Ref<Text> mChestCount;
    Ref<SceneObject> mChestCountBadge;  // What the count stands on.
    Ref<Button> mPlayButton;
    Ref<Button> mChestsButton;
    std::vector<Ref<GameBonusIcon>> mBonusButtons;
    Ref<SceneObject> mProgress;  // Displays that read the save when they are switched on.

    bool mManualRestart = false;
};
