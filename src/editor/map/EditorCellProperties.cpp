// What a cell can do, and the links that follow from it.

#include "editor/map/EditorCell.h"
#include "editor/map/EditorMap.h"

namespace {

using eType = CellPropertyData::eType;

// Stands both for a teleporter that leads nowhere and for a cell without a linkable property.
constexpr int NO_LINK = -1;

constexpr int LINKABLE_TYPES = MaskOf(eType::Falling) | MaskOf(eType::Spikes) | MaskOf(eType::Ghost) |
                               MaskOf(eType::Electric) | MaskOf(eType::TwoWayTeleport) | MaskOf(eType::SwitchToggle) |
                               MaskOf(eType::OneWayTeleporter) | MaskOf(eType::Door);

/// What a new switch drives without being told, and the other way round.
struct UsualTarget {
    eType switchType;
    std::optional<int> switchFlavour;  // none: any
    eType target;
};

// A hold switch of any flavour goes with ghosts. A toggle switch goes with electric blocks when it
// has no flavour and with doors when its flavour is 0; with flavour 1 it matches no row and gets
// no automatic link.
constexpr UsualTarget USUAL_TARGETS[] = {{eType::SwitchHold, std::nullopt, eType::Ghost},
                                         {eType::SwitchToggle, CellData::NO_FLAVOUR, eType::Electric},
                                         {eType::SwitchToggle, 0, eType::Door}};

// `flavour` is that of the cell holding the trigger. A row without a flavour compares the value
// with itself and so always matches. The cast relies on every `switchType` in the table belonging
// to a class derived from SwitchPropertyData.
void LinkIfUsual(CellPropertyData& trigger, int flavour, const CellPropertyData& target) {
    for (const UsualTarget& usual : USUAL_TARGETS)
        if (usual.switchType == trigger.mType && usual.switchFlavour.value_or(flavour) == flavour &&
            usual.target == target.mType)
            static_cast<SwitchPropertyData&>(trigger).AddLink(&target);
}

void Pair(CellPropertyTwoWayTeleporterData& one, CellPropertyTwoWayTeleporterData& other) {
    one.mLinkedTeleporterId = other.mId;
    other.mLinkedTeleporterId = one.mId;
}

// Only the entrance stores the link, so several entrances can share one exit. It does nothing when
// either end is missing, which lets callers try both directions without checking first.
void LeadTeleporter(const EditorCell& from, const EditorCell& to) {
    auto* entrance = from.GetProperty<CellPropertyOneWayTeleporterData>();
    const CellPropertyData* exit = to.GetProperty(eType::OneWayTeleporterExit);
    if (entrance && exit)
        entrance->mLinkedTeleporterExitId = exit->mId;
}

void ToggleSwitchLinks(const EditorCell& from, const EditorCell& to) {
    for (SwitchPropertyData* trigger : from.GetProperties<SwitchPropertyData>())
        for (const eType target : {eType::Ghost, eType::Electric, eType::Door})
            trigger->AddOrRemoveLink(to.GetProperty(target));
}

}  // namespace

CellPropertyData* EditorCell::GetProperty(eType type) const {
    const auto found = std::ranges::find(mPropertyData, type, &CellPropertyData::mType);
    return found == mPropertyData.end() ? nullptr : found->get();
}

bool EditorCell::HaveProperty(int id) const {
    return std::ranges::find(mPropertyData, id, &CellPropertyData::mId) != mPropertyData.end();
}

void EditorCell::AddPropertyByType(eType type) {
    if (GetProperty(type))
        return;
    const std::shared_ptr<CellPropertyData> added = CellPropertyData::Create(type);
    if (!added)
        return;
    // The record must be in the cell before the loop, because LeadTeleporter looks it up there
    // instead of taking it as an argument.
    AddProperty(added);
    for (const EditorCell* other : EditorMap::sInstance->mCells)
        if (other != this)
            LinkAutomatically(*added, *other);
    EditorMap::sInstance->UpdateMapLinksVisbility();
}

void EditorCell::LinkAutomatically(CellPropertyData& added, const EditorCell& other) const {
    for (const auto& existing : other.mPropertyData) {
        // Tried both ways, since the new property may be the switch or the target. Each call
        // passes the flavour of the cell that has the switch.
        LinkIfUsual(added, mFlavour, *existing);
        LinkIfUsual(*existing, other.mFlavour, added);
    }

    auto* partner = other.GetProperty<CellPropertyTwoWayTeleporterData>();
    const auto* entrance = other.GetProperty<CellPropertyOneWayTeleporterData>();
    // Only a free partner is taken: if it has id 4 and link -1, and the new one has id 9, they end
    // up as 4 to 9 and 9 to 4. A new entrance is led to each exit in turn, so the last one in
    // `mCells` order stays. A new exit attracts only entrances that lead nowhere yet.
    if (added.mType == eType::TwoWayTeleport && partner && partner->mLinkedTeleporterId == NO_LINK)
        Pair(static_cast<CellPropertyTwoWayTeleporterData&>(added), *partner);
    else if (added.mType == eType::OneWayTeleporter)
        LeadTeleporter(*this, other);
    else if (added.mType == eType::OneWayTeleporterExit && entrance && entrance->mLinkedTeleporterExitId == NO_LINK)
        LeadTeleporter(other, *this);
}

void EditorCell::AddProperty(std::shared_ptr<CellPropertyData> prop) {
    AddBlock();
    // Erasing first keeps the list at one record per type, which GetProperty by type relies on
    // when it returns the first match. `prop` must not be null.
    std::erase_if(mPropertyData, [&](const auto& old) { return old->mType == prop->mType; });
    mPropertyData.push_back(std::move(prop));
    UpdateDisplay();
}

void EditorCell::RemoveProperty(eType type, bool updateDisplay) {
    const auto found = std::ranges::find(mPropertyData, type, &CellPropertyData::mType);
    if (found == mPropertyData.end())
        return;
    // The id is copied out first, because erasing may free the record, and the links to it are
    // found by that id.
    const int id = (*found)->mId;
    mPropertyData.erase(found);
    EditorMap::sInstance->RemoveAllLinksToProperty(id);
    if (updateDisplay)
        UpdateDisplay();
}

// The list is taken by value, so its records survive the clear even when the caller passes this
// cell's own list.
void EditorCell::PasteProperty(PropertyDataList propertyData, bool perserveIds) {
    mPropertyData.clear();
    for (const auto& data : propertyData)
        if (data->mType != eType::Exit && data->mType != eType::Spawn)
            AddProperty(data->Copy(perserveIds));
    // Needed when nothing was pasted, as AddProperty has then not refreshed the display.
    UpdateDisplay();
}

bool EditorCell::IsLinkTrigger_property(const CellPropertyData& data) {
    return dynamic_cast<const SwitchPropertyData*>(&data);
}

std::vector<SwitchLinkData>* EditorCell::GetLinkTrigger_Cells() const {
    for (const auto& property : mPropertyData)
        if (IsLinkTrigger_property(*property))
            return property->GetLinkedCells();
    return nullptr;
}

// The order of the list decides: with two linkable properties, the one added earlier gives the id.
int EditorCell::GetLinkableId() const {
    for (const auto& property : mPropertyData)
        if (MaskOf(property->mType) & LINKABLE_TYPES)
            return property->mId;
    return NO_LINK;
}

// Works the same whichever of the two cells was selected. Only the switch links toggle; repeating
// the call leaves teleporters paired as they are.
void EditorCell::ToggleLinksWith(EditorCell& other) {
    auto* own = GetProperty<CellPropertyTwoWayTeleporterData>();
    auto* partner = other.GetProperty<CellPropertyTwoWayTeleporterData>();
    if (own && partner)
        Pair(*own, *partner);
    LeadTeleporter(*this, other);
    LeadTeleporter(other, *this);
    ToggleSwitchLinks(*this, other);
    ToggleSwitchLinks(other, *this);
}
