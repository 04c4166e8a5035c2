/*
 * Builds a mask from listed layer names; an empty list contains no layer.
 */
#include "engine/scene/Layer.h"

#include "engine/assets/DataValue.h"

void ReadValue(const DataValue& data, LayerMask& mask) {
    mask.mBits = 0;
    for (const DataValue& name : data.Items())
        mask.mBits |= LayerMask::Bit(name.As<Layer>());
}
