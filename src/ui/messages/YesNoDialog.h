#pragma once

#include <functional>

#include "ui/dialogs/Dialog.h"

class Button;
class Text;

/// A question. Its buttons close it through their bindings, before the answer's action runs.
class YesNoDialog : public Dialog {
public:
    using Dialog::Show;

    /// A cancelable one also has a close button, and closes at a press beside it. Neither runs an action.
    void Show(const std::string& title, std::function<void()> yesCallback, std::function<void()> noCallback,
              bool cancelable);

    void Describe(Fields& fields) override;

private:
    void SetAnswer(Button* button, std::function<void()> action);

    Ref<Text> mContent;
    Ref<Button> mYesButton;
    Ref<Button> mNoButton;
    Ref<Button> mBackButton;
    Ref<Button> mCloseButton;
};
