/*
 * Writes the price and a sprite tag once on start; after a change of mPrice, UpdateText has to be
 * called again.
 */
#include "services/store/GemPriceText.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Text.h"

REGISTER_COMPONENT(GemPriceText);

void GemPriceText::Describe(Fields& fields) {
    FIELD(mPrice);
}

void GemPriceText::UpdateText() {
    if (Text* text = GetComponent<Text>())
        text->SetText(std::to_string(mPrice) + "<sprite=6>");
}
