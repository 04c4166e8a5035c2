// Which switch drives what, and which teleporter leads where.

#include "editor/map/EditorMap.h"
#include "engine/render/LineRenderer.h"
#include "ui/SetShown.h"

namespace {

// Also serves as the argument to GetListLinkedCells that asks for every link, since a negative id
// there means no filter.
constexpr int NO_LINK = -1;
constexpr Vec3 LINE_LIFT{0, 0.3f, 0};

/// Where a cell keeps the id that one of its teleporters leads to.
std::vector<int*> DestinationsOf(const EditorCell& cell) {
    // Pointers rather than values, so that callers can cut a link in place. They point into the
    // cell's properties and should not be kept once those are replaced.
    std::vector<int*> ids;
    if (auto* oneWay = cell.GetProperty<CellPropertyOneWayTeleporterData>())
        ids.push_back(&oneWay->mLinkedTeleporterExitId);
    if (auto* twoWay = cell.GetProperty<CellPropertyTwoWayTeleporterData>())
        ids.push_back(&twoWay->mLinkedTeleporterId);
    return ids;
}

}  // namespace

// Merges switch links and teleporter destinations into one set, so an id linked twice counts once.
// Switch links to 4 and 7 beside an unlinked teleporter give {4, 7}.
std::set<int> EditorMap::IdsLinkedFrom(const EditorCell& cell) {
    std::set<int> ids;
    for (const SwitchPropertyData* trigger : cell.GetProperties<SwitchPropertyData>())
        for (const SwitchLinkData& link : trigger->mLinkedSwitchData)
            ids.insert(link.mId);
    for (const int* id : DestinationsOf(cell))
        ids.insert(*id);
    ids.erase(NO_LINK);
    return ids;
}

void EditorMap::SwitchLinksVisibility() {
    mLinkVisibilityEnabled = !mLinkVisibilityEnabled;
    UpdateMapLinksVisbility();
}

void EditorMap::EnableLinksVisibility(bool enable, const std::vector<EditorCell*>* filterReferences) {
    // A second request to hide in a row has nothing to do. A request to show always runs, since
    // links or the filter may have changed since the last one.
    if (!enable && !mLinkVisibilityEnabled_Previous)
        return;
    mLinkVisibilityEnabled_Previous = enable;

    // Gathered once for the whole map, so the loop below need not search all cells again for each
    // target.
    const std::vector<LinkedPair> pairs = GetListLinkedCells(NO_LINK);
    for (EditorCell* cell : mCells) {
        const bool isTarget = !cell->IsLinkTrigger() && cell->IsLinkable();
        const bool passesFilter = !filterReferences || std::ranges::count(*filterReferences, cell) > 0;
        std::vector<Vec3>* points = cell->mLinkAnchorLineRenderer ? &cell->mLinkAnchorLineRenderer->mPoints : nullptr;
        // Happens before the filter is applied, so a target that the filter leaves out loses its
        // lines even though its markers stay.
        if (points)
            points->clear();
        // A filter picks the targets to show; the others keep their markers as they are.
        if (isTarget && !passesFilter)
            continue;
        const bool showsAsTarget = enable && isTarget;
        SetShown(cell->mLinkAnchor_Trigger, enable && cell->IsLinkTrigger());
        SetShown(cell->mLinkAnchor_Reference, showsAsTarget);
        if (!points)
            continue;
        // Each link adds two points, one over the target and one over its trigger, so a target
        // with three links gets six.
        for (const auto& [targetId, trigger] : pairs)
            if (showsAsTarget && targetId == cell->GetLinkableId())
                points->insert(points->end(), {Vec3(cell->mPos) + LINE_LIFT, Vec3(trigger->mPos) + LINE_LIFT});
    }
}

// Lists one pair per link and not per cell: a switch that drives ids 4 and 7 appears twice.
std::vector<EditorMap::LinkedPair> EditorMap::GetListLinkedCells(int filterToPropertyID) const {
    std::vector<LinkedPair> pairs;
    for (EditorCell* cell : mCells)
        if (const std::vector<SwitchLinkData>* links = cell->GetLinkTrigger_Cells())
            for (const SwitchLinkData& link : *links)
                if (filterToPropertyID < 0 || filterToPropertyID == link.mId)
                    pairs.push_back({link.mId, cell});
    return pairs;
}

void EditorMap::ShowHideHilight(const EditorCell& cell, bool show) const {
    for (const int id : IdsLinkedFrom(cell))
        for (EditorCell* other : mCells)
            if (other->HaveProperty(id))
                show ? other->ShowHilight() : other->HideHilight();
}

// The highlights are found through the links themselves, so the old ones must be switched off
// before the edit. Afterwards the ids that led to them may be gone.
void EditorMap::EditLinksOf(const EditorCell& cell, const std::function<void()>& edit) {
    ShowHideHilight(cell, false);
    edit();
    ShowHideHilight(cell, true);
    UpdateMapLinksVisbility();
}

// A switch holds a list, from which the link is erased, while a teleporter has a single
// destination, which is reset to NO_LINK. All highlights are then put out and those of the
// selected cell rebuilt from the links that are left.
void EditorMap::RemoveAllLinksToProperty(int id) {
    for (EditorCell* cell : mCells) {
        for (SwitchPropertyData* trigger : cell->GetProperties<SwitchPropertyData>())
            std::erase_if(trigger->mLinkedSwitchData, [id](const SwitchLinkData& link) { return link.mId == id; });
        for (int* destination : DestinationsOf(*cell))
            if (*destination == id)
                *destination = NO_LINK;
        cell->HideHilight();
    }
    if (mCellSelected)
        ShowHideHilight(*mCellSelected, true);
    UpdateMapLinksVisbility();
}

// Cuts outgoing links only; links from other cells to this one stay.
void EditorMap::DropLinksFrom(EditorCell& cell) {
    for (SwitchPropertyData* trigger : cell.GetProperties<SwitchPropertyData>())
        trigger->mLinkedSwitchData.clear();
    for (int* destination : DestinationsOf(cell))
        *destination = NO_LINK;
}

std::set<int> EditorMap::PropertyIds() const {
    std::set<int> ids;
    for (const EditorCell* cell : mCells)
        for (const auto& property : cell->mPropertyData)
            ids.insert(property->mId);
    return ids;
}

// The caller collects formerIds before its edit, and whatever is no longer on the map has its
// links cut. With {3, 5, 8} before and {3, 8, 9} after, only links to 5 go.
void EditorMap::RemoveLinksToLost(const std::set<int>& formerIds) {
    const std::set<int> present = PropertyIds();
    for (const int id : formerIds)
        if (!present.contains(id))
            RemoveAllLinksToProperty(id);
    // RemoveAllLinksToProperty refreshes on its own; this call covers an edit that lost no id.
    UpdateMapLinksVisbility();
}
