#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/dialogs/Dialog.h"

class Template;
class Text;

/// The achievements screen of the local games service, which has no screens of its own: each achievement with what
/// earns it, and whether it is earned.
class AchievementsSheet : public Dialog {
public:
    /// `onClosed` may be empty. It runs also when the sheet cannot be shown.
    static void Open(std::function<void()> onClosed);

    void Describe(Fields& fields) override;

    using Dialog::Close;
    void Close(bool instant, bool playAudio, bool isForced) override;

private:
    void Fill(const std::vector<std::string>& earnedIds);

    Ref<Text> mSummary;
    Ref<SceneObject> mList;
    std::shared_ptr<Template> mRow;
    std::function<void()> mOnClosed;
};
