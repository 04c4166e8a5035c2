/*
 * Builds an asset's fields from a JSON object laid over its bases, so a file need only state what
 * differs.
 */
#include "engine/assets/Asset.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"

void Asset::Read(const DataValue& data) {
    ReadFields(MembersWithBases(data), *this);
}

std::vector<DataMember> Asset::MembersWithBases(const DataValue& data) {
    std::vector<DataMember> members;
    const std::vector<DataValue> lineage = Resources::Lineage(data);
    // Farthest base first, so that nearer values replace farther ones.
    for (auto ancestor = lineage.rbegin(); ancestor != lineage.rend(); ++ancestor) {
        for (const DataMember& member : ancestor->Members()) {
            if (member.key == "base" || member.key == "type")
                continue;
            // A member is replaced whole: nested objects and lists are not merged.
            if (const auto old = std::ranges::find(members, member.key, &DataMember::key); old != members.end())
                *old = member;
            else
                members.push_back(member);
        }
    }
    return members;
}
