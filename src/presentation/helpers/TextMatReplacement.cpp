#include "presentation/helpers/TextMatReplacement.h"

#include "engine/scene/Describe.h"
#include "engine/text/Font.h"
#include "engine/text/TextDisplay.h"

REGISTER_COMPONENT(TextMatReplacement);

void TextMatReplacement::Describe(Fields& fields) {
    FIELD(mMaterial);
}

void TextMatReplacement::OnStart() {
    if (auto* text = GetComponent<TextDisplay>())
        text->SetFont(mMaterial);
}
