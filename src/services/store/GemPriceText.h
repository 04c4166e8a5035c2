#pragma once

#include "engine/scene/Component.h"

/// Shows a price, followed by a gem, in the text on its object.
class GemPriceText : public Component {
public:
    void UpdateText();

    void Describe(Fields& fields) override;
    void OnStart() override { UpdateText(); }

    int mPrice = 0;
};
