/*
 * Loads the file once at creation, then fills the text at each enabling and empties it at each
 * disabling.
 */
#include "ui/widgets/TextAssetToText.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Text.h"

REGISTER_COMPONENT(TextAssetToText);

void TextAssetToText::Describe(Fields& fields) {
    FIELD(mTextAsset);
}

void TextAssetToText::OnCreate() {
    mText = GetComponent<Text>();
    mContent = Resources::LoadText(mTextAsset);
    // With no text component or no file, the whole object is switched off.
    if (!mText || !mContent)
        GetObject().SetActive(false);
}

void TextAssetToText::OnEnable() {
    if (mText && mContent)
        mText->SetText(*mContent);
}

void TextAssetToText::OnDisable() {
    if (mText)
        mText->SetText("");
}
