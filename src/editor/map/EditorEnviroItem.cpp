#include "editor/map/EditorEnviroItem.h"

#include "engine/scene/Transform.h"

namespace {

// An angle comes back from a rotation a hair off, and would drift with every save.
float Tidied(float degrees) {
    constexpr float STEPS_PER_DEGREE = 100;
    return Repeat(std::round(degrees * STEPS_PER_DEGREE) / STEPS_PER_DEGREE, 360);
}

}  // namespace

std::optional<std::vector<EnvironmentItemData>> EditorEnviroItem::ToDataList() {
    if (sItemsList.empty())
        return std::nullopt;
    std::vector<EnvironmentItemData> records;
    for (const EditorEnviroItem* item : sItemsList)
        records.push_back(item->ToData());
    return records;
}

EnvironmentItemData EditorEnviroItem::ToData() const {
    const Transform& place = GetTransform();
    const Vec3 angles = place.LocalEulerAngles();
    return {place.LocalPosition(), {Tidied(angles.x), Tidied(angles.y), Tidied(angles.z)}, place.LocalScale(), mType};
}
