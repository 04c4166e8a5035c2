/*
 * Names the stored fields of an area; `mRegionStart` is linked after loading.
 */
#include "level/world/AreaDefData.h"

#include "engine/assets/Fields.h"

void AreaDefData::Describe(Fields& fields) {
    FIELD(mId);
    FIELD(mDisplayName);
    FIELD(mRegionIdStart);
    FIELD(mWidth);
    FIELD(mWidthOffset);
    FIELD(mYPos);
}
