#pragma once

#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"

// For controls that a file may have left out. Showing a value sends no event.

inline void ShowValue(Toggle* toggle, bool on) {
    if (toggle)
        toggle->SetOnQuietly(on);
}

inline void ShowValue(Slider* slider, float value) {
    if (slider)
        slider->SetValueQuietly(value);
}

inline void TakeValue(const Toggle* toggle, bool& flag) {
    if (toggle)
        flag = toggle->IsOn();
}
