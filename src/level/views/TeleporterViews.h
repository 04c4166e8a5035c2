#pragma once

#include "level/views/CellPropertyDisplay.h"

class Mesh;
class TeleporterRule;

/// Either end of a teleport. The sending view times the hand-over.
///
/// Where a level has more than one pair of a kind, each pair takes a look of its own, so that a player sees which
/// end leads where.
class TeleporterView : public CellPropertyDisplay {
public:
    /// The meshes of one pair's look; none keeps what the template has.
    struct PairLook {
        std::shared_ptr<const Mesh> mRim;
        std::shared_ptr<const Mesh> mGate;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void ApplyDisplay(CellProperty& property) override;

    /// Sees the character off, and shortly after hands it to `targetTp`.
    void Teleport(Character& charac, TeleporterRule& targetTp);
    void ReceiveTeleportedCharacter(Character& charac);

protected:
    using CellPropertyDisplay::CellPropertyDisplay;

private:
    bool IsTwoWay() const { return type() == eType::TwoWayTeleport; }
    void ShowLook(const PairLook& look);
    Routine TeleportCoroutine(Ref<Character> charac, Ref<TeleporterRule> target);

    std::vector<PairLook> mPairLooks;  ///< By the number of the pair; the first pair shows the first.
    Ref<MeshRenderer> mRim;
    Ref<MeshRenderer> mGate;
};

class CellPropertyDisplayTwoWayTeleporter : public TeleporterView {
public:
    CellPropertyDisplayTwoWayTeleporter()
        : TeleporterView(eType::TwoWayTeleport, "TwoWayTeleporterActivate", "TwoWayTeleporterDeactivate") {}
};

class CellPropertyDisplayOneWayTeleporter : public TeleporterView {
public:
    CellPropertyDisplayOneWayTeleporter()
        : TeleporterView(eType::OneWayTeleporter, "OneWayTeleporterActivate", "OneWayTeleporterDeactivate") {}
};

class CellPropertyDisplayOneWayTeleporterExit : public TeleporterView {
public:
    CellPropertyDisplayOneWayTeleporterExit()
        : TeleporterView(eType::OneWayTeleporterExit, "OneWayTeleporterExitActivate",
                         "OneWayTeleporterExitDeactivate") {}
};
