/*
 * Finds the view for a rule type in the template's own list, and adds the water block.
 */
#include "level/views/PropertyDisplayLinker.h"

#include "engine/scene/Describe.h"
#include "level/views/PrefabManager.h"

REGISTER_COMPONENT(PropertyDisplayLinker);

void PropertyDisplayLinker::Describe(Fields& fields) {
    FIELD(mDisplayList);
    FIELD(mNeedWaterCube);
    FIELD(mSpecificWaterblockName);
    FIELD(mCollectibleParent);
}

CellPropertyDisplay* PropertyDisplayLinker::GetProperty(CellPropertyData::eType type) const {
    // List order decides between two views of one type; empty entries are skipped.
    for (CellPropertyDisplay* display : mDisplayList)
        if (display && display->type() == type)
            return display;
    return nullptr;
}

void PropertyDisplayLinker::AddWaterBlock() {
    // The block becomes a child of this object.
    if (mNeedWaterCube)
        PrefabManager::GetPrefab(mSpecificWaterblockName.empty() ? "WaterCube" : mSpecificWaterblockName, &GetObject());
}
