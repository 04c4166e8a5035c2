/*
 * Turns a cell's data record into the rule object that carries out its behaviour. The type stored
 * in the record is used as an index into a constant table of maker functions, and the chosen maker
 * hands the record on to the constructor of its class.
 */
#include "level/rules/Bumpers.h"
#include "level/rules/Gates.h"
#include "level/rules/Grounds.h"
#include "level/rules/Switches.h"
#include "level/rules/Teleporters.h"
#include "level/rules/Traps.h"

namespace {

// Wraps each constructor in a function of one common signature, since a constructor's address
// can't be taken and put in a table.
template <class Rule>
std::unique_ptr<CellProperty> Make(std::shared_ptr<CellPropertyData> data) {
    return std::make_unique<Rule>(std::move(data));
}

// In the order of CellPropertyData::eType.
constexpr std::array MAKERS = {Make<CellPropertyFalling>,
                               Make<CellPropertySpikes>,
                               Make<CellPropertyGhost>,
                               Make<CellPropertySwitchHold>,
                               Make<CellPropertyBumper>,
                               Make<CellPropertyExit>,
                               Make<CellPropertySpawn>,
                               Make<CellPropertySwitchOneUse>,
                               Make<CellPropertyElectric>,
                               Make<CellPropertyTwoWayTeleporter>,
                               Make<CellPropertySwitchToggle>,
                               Make<CellPropertyOneWayTeleporter>,
                               Make<CellPropertyOneWayTeleporterExit>,
                               Make<CellPropertyIce>,
                               Make<CellPropertyBlocking>,
                               Make<CellPropertyDirectionalBumper>,
                               Make<CellPropertyDoor>};
// Stops the build when a type is added without a maker. It compares the counts, so the order has
// to be kept by hand.
static_assert(MAKERS.size() == static_cast<size_t>(CellPropertyData::eType::COUNT));

}  // namespace

std::unique_ptr<CellProperty> CellProperty::Create(std::shared_ptr<CellPropertyData> data) {
    // The caller must pass a non-null record whose type lies below COUNT.
    const auto make = MAKERS[static_cast<size_t>(data->mType)];
    return make(std::move(data));
}
