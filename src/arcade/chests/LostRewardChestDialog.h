#pragma once

#include <functional>

#include "ui/dialogs/Dialog.h"

class Text;

/// Offers to open, for gems, the chests for which there was no room.
class LostRewardChestDialog : public Dialog {
public:
    using Dialog::Close;
    using Dialog::Show;

    void Show(std::function<void()> leaveCallback);
    void Close(bool instant, bool playAudio, bool isForced) override;

    void LeaveIt();  ///< Only this runs the callback.
    void TryOpenLostChests();
    void OpenLostChests();

    void Describe(Fields& fields) override;

private:
    int Price() const;

    Ref<Text> mTitle;
    Ref<Text> mCostText;

    int mLostChestAmount = 0;
    std::function<void()> mLeaveCallback;
};
