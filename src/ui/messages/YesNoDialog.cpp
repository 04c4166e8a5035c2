/*
 * Asks a question by loading both answers, the text and the cancel options into one reusable
 * dialog, then opening it.
 */
#include "ui/messages/YesNoDialog.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(YesNoDialog);

void YesNoDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mContent);
    FIELD(mYesButton);
    FIELD(mNoButton);
    FIELD(mBackButton);
    FIELD(mCloseButton);
}

void YesNoDialog::Show(const std::string& title, std::function<void()> yesCallback, std::function<void()> noCallback,
                       bool cancelable) {
    SetAnswer(mYesButton, std::move(yesCallback));
    SetAnswer(mNoButton, std::move(noCallback));
    if (mContent)
        mContent->SetText(title);
    // The back button is only made unresponsive, while the close button is hidden altogether.
    if (mBackButton)
        mBackButton->SetInteractable(cancelable);
    SetShown(mCloseButton, cancelable);
    GetObject().SetAsLastSibling();
    Show();
}

void YesNoDialog::SetAnswer(Button* button, std::function<void()> action) {
    if (!button)
        return;
    // The last question's action must go even when the new one is empty, or the button would still
    // run it.
    button->Clicked().RemoveAll();
    if (action)
        button->Clicked().Add(this, std::move(action));
}
