#pragma once

#include <string>
#include <vector>

#include "ui/dialogs/Dialog.h"

class ButtonGoToArea;

/// The world map: a piece for each area, from which the player picks the one that the level map shows.
class GlobalMapDialog : public Dialog {
public:
    static inline Ref<GlobalMapDialog> sInstance;

    void Show() override;  ///< Reveals the areas that have been unlocked since it was last shown.
    void CustomAwake() override;

    void GoToArea(const std::string& areaId);
    bool HasAreaWaitingToAppearOnMap() const;
    bool HasUnvisitedArea() const;
    void TestUnlockArea(const std::string& areaId);

private:
    void RefreshAreas();

    std::vector<Ref<ButtonGoToArea>> mGoToAreaButtons;
};
