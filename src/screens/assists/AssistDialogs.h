#pragma once

#include "ui/dialogs/Dialog.h"

class Button;
class Text;

/// A dialog that sells help in a level, with the gem counter over it.
class AssistDialog : public Dialog {
public:
    using Dialog::Close;

    void Show() override;
    void Close(bool instant, bool playAudio, bool isForcedToClose) override;

protected:
    /// Takes the gems and saves. False with too few, which opens the shop, and once the dialog has closed, so that a
    /// double tap pays once.
    bool TryPay(int price, bool shopShowsGems);
};

/// Offers the level's hint.
class HintLevelDialog : public AssistDialog {
public:
    void PayForHint();

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Ref<Button> mPayButton;
    Ref<Text> mHintCostText;
};

/// Offers to skip the level.
class SkipLevelDialog : public AssistDialog {
public:
    void PayToSkip();

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Ref<Button> mPayButton;
    Ref<Text> mSkipCostText;
};
