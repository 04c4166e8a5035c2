#pragma once

#include "ui/dialogs/Dialog.h"

class Text;

/// A message and a button that closes it.
class OkDialog : public Dialog {
public:
    using Dialog::Show;
    void Show(const std::string& content);

    void Describe(Fields& fields) override;

private:
    Ref<Text> mContent;
};
