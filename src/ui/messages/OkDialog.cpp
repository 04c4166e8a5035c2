/*
 * Puts the caller's text into the content label, when there is one, and then opens the dialog.
 */
#include "ui/messages/OkDialog.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Text.h"

REGISTER_COMPONENT(OkDialog);

void OkDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mContent);
}

void OkDialog::Show(const std::string& content) {
    if (mContent)
        mContent->SetText(content);
    Show();
}
