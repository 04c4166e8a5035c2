/*
 * Keeps one diary for all probes, where each callback adds the object's name and what happened,
 * and runs the reaction a test has set for that entry.
 */
#include "engine/scene/Probe.h"

#include "engine/scene/Describe.h"
#include "support/FreshProcess.h"

REGISTER_COMPONENT(Probe);

namespace {

std::string sDiary;

const bool RESET = ResetBeforeEachCase([] {
    sDiary.clear();
    Probe::sReactions.clear();
});

}  // namespace

std::string Probe::TakeDiary() {
    return std::exchange(sDiary, {});
}

void Probe::Tell(const std::string& what) {
    const std::string entry = GetObject().Name() + "." + what;
    sDiary += (sDiary.empty() ? "" : " ") + entry;
    // The entry is written first, so it stands even when the reaction destroys the object.
    if (const auto reaction = sReactions.find(entry); reaction != sReactions.end())
        reaction->second(*this);
}

void Probe::Describe(Fields& fields) {
    FIELD(mNumber);
    FIELD(mMood);
    FIELD(mSurvives);
    FIELD(mFriend);
    FIELD(mTemplate);
    FIELD(mOnPoke);
    FIELD(mOnValue);
    OPERATION_WITH(std::string, Tell);
    fields.Operation<float>("SetNumber", [this](float number) { mNumber = number; });
}

void Probe::OnCreate() {
    if (mSurvives)
        GetObject().SurviveSceneChanges();
    Tell("create");
}
