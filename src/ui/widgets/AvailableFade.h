#pragma once

#include "engine/scene/Component.h"

/// For a button: its clicks start the colour effect on this object and clear its image, in turn.
class AvailableFade : public Component {
public:
    void AvailableClick();

    void Describe(Fields& fields) override;

private:
    bool mIsLit = false;
};
