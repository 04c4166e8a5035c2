/*
 * Matches a `Describe` listing against either the members of a file or one sought name, and keeps
 * track of which members were taken.
 */
#include "engine/assets/Fields.h"

Fields Fields::Reading(std::span<const DataMember> members) {
    // `mTaken` has 64 bits, so index 63 is the last that fits.
    if (members.size() > MOST_MEMBERS)
        members[MOST_MEMBERS].value.Fail("too many fields");
    Fields fields;
    fields.mMembers = members;
    return fields;
}

Fields Fields::Seeking(std::string_view name) {
    // Without members, `Take` finds nothing, so describing an object changes none of its fields.
    Fields fields;
    fields.mSought = name;
    return fields;
}

const DataValue* Fields::Take(std::string_view name) {
    for (size_t i = 0; i < mMembers.size(); ++i) {
        if (mMembers[i].key == name) {
            mTaken |= uint64_t{1} << i;
            return &mMembers[i].value;
        }
    }
    return nullptr;
}

void Fields::RejectUnread() const {
    for (size_t i = 0; i < mMembers.size(); ++i)
        if (!(mTaken >> i & 1))
            mMembers[i].value.Fail("there is no such field");
}
