#pragma once

#include "engine/scene/Component.h"
#include "level/format/EnvironmentItemData.h"

/// Marks a piece of scenery as part of the level being edited.
class EditorEnviroItem : public Component {
public:
    static inline std::vector<Ref<EditorEnviroItem>> sItemsList;  ///< Oldest first.

    /// Nothing when there is no scenery.
    static std::optional<std::vector<EnvironmentItemData>> ToDataList();

    explicit EditorEnviroItem(std::string type) : mType(std::move(type)) {}

    void OnEnable() override { sItemsList.emplace_back(this); }
    void OnDisable() override { std::erase(sItemsList, this); }

    EnvironmentItemData ToData() const;

private:
    std::string mType;  // its template under "Environment/"
};
