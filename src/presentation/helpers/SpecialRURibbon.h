#pragma once

#include "engine/scene/Component.h"

class TextCurve;

/// Sits on a ribbon's curved text. Russian is set straight, and raised to where the curve would have put it.
class SpecialRURibbon : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<TextCurve> mRibbonTextCurve;
};
