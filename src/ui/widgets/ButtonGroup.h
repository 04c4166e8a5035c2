#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Button;
class CanvasGroup;

/// Buttons that are switched on and off together.
class ButtonGroup : public Component {
public:
    void SetInterractable(bool interactable);

    void Describe(Fields& fields) override;

    Ref<CanvasGroup> mCanvasGroup;  ///< For whoever fades them.

private:
    std::vector<Ref<Button>> mButtons;
};
