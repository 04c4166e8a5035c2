#pragma once

#include <functional>

#include "ui/messages/OkDialog.h"

/// The achievements screen of the local games service, which has no screens of its own.
class AchievementsSheet : public OkDialog {
public:
    /// `onClosed` may be empty. It runs also when the sheet cannot be shown.
    static void Open(std::function<void()> onClosed);

    using OkDialog::Close;
    void Close(bool instant, bool playAudio, bool isForced) override;

private:
    std::function<void()> mOnClosed;
};
