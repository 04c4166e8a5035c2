/*
 * Shows teleporters and carries a character from one to the other. ApplyDisplay picks the meshes
 * by the number of the pair, which is worked out from all teleporters of the level. Teleport plays
 * the departure and starts a timed routine; that routine calls the target rule, not this view, to
 * receive the character.
 */
#include "level/views/TeleporterViews.h"

#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Describe.h"
#include "level/grid/Level.h"
#include "level/movement/Character.h"
#include "level/rules/Teleporters.h"
#include "level/views/TeleporterPairs.h"
#include "presentation/audio/AudioManager.h"

namespace {

constexpr float SECONDS_IN_TRANSIT = 0.25f;

/// The number of the pair that `rule` belongs to among the teleporters of its level; 0 outside a level.
int PairNumberOf(const CellProperty& rule) {
    // The lock holds the level alive while its cells are walked.
    const std::shared_ptr<Level> level = rule.mLinkedCell ? rule.mLinkedCell->mLevel.lock() : nullptr;
    if (!level)
        return 0;
    std::vector<TeleporterEnd> ends;
    level->ForEachCell([&ends](const Cell& cell) {
        for (const auto& other : cell.Properties()) {
            if (!dynamic_cast<const TeleporterRule*>(other.get()))
                continue;
            // Teleporters that only receive are listed too, with partner -1, so that the senders
            // pointing at them find their id.
            const auto* sender = dynamic_cast<const SendingTeleporterRule*>(other.get());
            ends.push_back({.id = other->id(),
                            .partnerId = sender ? sender->partnerId() : -1,
                            .twoWay = other->type() == CellPropertyData::eType::TwoWayTeleport});
        }
    });
    const std::map<int, int> numbers = NumberTeleporterPairs(ends);
    const auto found = numbers.find(rule.id());
    // A rule that is not among the level's cells falls back to 0, the first look.
    return found != numbers.end() ? found->second : 0;
}

}  // namespace

REGISTER_COMPONENT(CellPropertyDisplayTwoWayTeleporter);
REGISTER_COMPONENT(CellPropertyDisplayOneWayTeleporter);
REGISTER_COMPONENT(CellPropertyDisplayOneWayTeleporterExit);

void TeleporterView::PairLook::Describe(Fields& fields) {
    fields.Field("rim", mRim);
    fields.Field("gate", mGate);
}

void TeleporterView::Describe(Fields& fields) {
    CellPropertyDisplay::Describe(fields);
    FIELD(mPairLooks);
    FIELD(mRim);
    FIELD(mGate);
}

void TeleporterView::ApplyDisplay(CellProperty& property) {
    // With 3 looks, pair 4 takes look 1.
    if (!mPairLooks.empty())  // More pairs than looks share them in turn.
        ShowLook(mPairLooks[PairNumberOf(property) % mPairLooks.size()]);
}

// A look may leave out a mesh; that part then keeps the one it has.
void TeleporterView::ShowLook(const PairLook& look) {
    if (mRim && look.mRim)
        mRim->mMesh = look.mRim;
    if (mGate && look.mGate)
        mGate->mMesh = look.mGate;
}

void TeleporterView::Teleport(Character& charac, TeleporterRule& targetTp) {
    IsTwoWay() ? charac.TeleportDissapear() : charac.TeleportOneWayDissapear();
    PlayState("TeleportDissapear");
    AudioManager::PlaySound(IsTwoWay() ? "TwoWayTeleporterSendCharacter" : "OneWayTeleporterSendCharacter",
                            &GetObject(), 1);
    // The wait must run on this view, so the arrival is lost if its routines are stopped first.
    StartRoutine(TeleportCoroutine(&charac, &targetTp));
}

// Takes Refs by value, so that they live in the routine across the wait and can be tested
// afterwards. If either the character or the target is gone by then, nothing arrives.
Routine TeleporterView::TeleportCoroutine(Ref<Character> charac, Ref<TeleporterRule> target) {
    co_await Seconds(SECONDS_IN_TRANSIT);
    if (charac && target)
        target->ReceiveTeleportedCharacter(*charac);
}

void TeleporterView::ReceiveTeleportedCharacter(Character& charac) {
    IsTwoWay() ? charac.TeleportAppear() : charac.TeleportOneWayAppear();
    PlayState("TeleportAppear");
}
