// The panel of the selected cell. It writes straight into the cell and its records.

#include <fmt/format.h>

#include "editor/Editing.h"
#include "editor/map/EditorMap.h"
#include "editor/screen/EditorUI.h"
#include "engine/assets/EnumNames.h"
#include "engine/gui/Gui.h"
#include "engine/math/Random.h"

using eType = CellPropertyData::eType;

namespace {

constexpr int ORIENTATIONS = 4;
constexpr float BOTTOM_MARGIN = 50;  // pixels

// One bit per property type that gets the mStartActivated toggle; Inspect tests the bit of a
// record's type against it.
constexpr int STARTS_ON_OR_OFF = MaskOf(eType::Spikes) | MaskOf(eType::Electric) | MaskOf(eType::TwoWayTeleport) |
                                 MaskOf(eType::OneWayTeleporter) | MaskOf(eType::Door);

/// Answers the value, as edited. What does not read is 0.
int IntField(const char* label, int value, Gui::Characters allowed) {
    // Unlike DecimalField, this keeps no buffer: the text is made from the value in every pass, so
    // it follows a change made elsewhere without a call to Clean.
    std::string text = std::to_string(value);
    Gui::Label(label);
    Gui::SameLine();
    return Gui::TextField(label, text, allowed) ? Editing::ReadInt(text).value_or(0) : value;
}

void IdField(const char* label, int& id, const EditorCell& cell) {
    // The map is called only when the id really differs, so merely drawing the field edits no
    // links. The write itself happens inside the callback, under the control of EditLinksOf.
    if (const int typed = IntField(label, id, Gui::Characters::DigitsAndMinus); typed != id)
        EditorMap::sInstance->EditLinksOf(cell, [&] { id = typed; });
}

// Leaves the cursor on the same line, so the caller has to end the row, with Gui::NewLine or with
// a last control that does not continue it.
bool ButtonInRow(std::string_view label) {
    const bool clicked = Gui::SmallButton(label);
    Gui::SameLine();
    return clicked;
}

}  // namespace

void EditorUI::OnGUICustom(EditorCell& cellToEdit) {
    Rect room = Editing::Column(0.2f, 0.125f);
    room.max.y -= BOTTOM_MARGIN;
    Gui::Area area("Inspector", room);
    const Gui::Scope scope(&cellToEdit);
    // Clean raises this flag. Taking it down here scrolls up once, after which the designer can
    // scroll freely.
    if (std::exchange(mScrollIsStale, false))
        area.ScrollToTop();

    Gui::Label(Editing::PositionText(cellToEdit.mPos));
    if (!cellToEdit.mHaveCell)
        return;
    if (ThemeMenu("cell theme : ", mCellThemeMenuOpen, cellToEdit.mTheme)) {
        // The cell belongs to the map that is being reloaded, so the rest of the panel waits for
        // the next pass instead of reading or writing it now.
        EditorMap::sInstance->Reload();
        return;
    }
    bool looksDifferent = ChooseFlavour(cellToEdit);
    // A directional bumper is turned by the direction buttons in InspectBumper instead.
    if (!cellToEdit.GetProperty(eType::DirectionalBumper))
        looksDifferent |= ChooseOrientation(cellToEdit);
    // The operator is |= and not a short-circuiting ||, which would skip the remaining records,
    // and so their controls, as soon as one had changed. Collecting the answers also means one
    // UpdateDisplay for all of them.
    for (const auto& property : cellToEdit.mPropertyData)
        looksDifferent |= Inspect(*property, cellToEdit);
    if (looksDifferent)
        cellToEdit.UpdateDisplay();
}

bool EditorUI::ChooseFlavour(EditorCell& cell) {
    const std::vector<int>& available = cell.mFlavoursAvailable;
    const Gui::Scope scope(&cell.mFlavour);
    int chosen = cell.mFlavour;
    Gui::Label(fmt::format("flavour : {}", cell.mFlavour));
    Gui::SameLine();
    if (Gui::SmallButton("X"))
        chosen = CellData::NO_FLAVOUR;
    if (!available.empty()) {
        Gui::SameLine();
        if (Gui::SmallButton("RAND")) {
            // The upper bound is left out, as the indexing below relies on. With three flavours
            // the index is -1, 0, 1 or 2, and -1 takes the flavour away.
            const int index = Random().Range(-1, static_cast<int>(available.size()));
            chosen = index < 0 ? CellData::NO_FLAVOUR : available[index];
        }
    }
    for (const int flavour : available)
        if (ButtonInRow(std::to_string(flavour)))
            chosen = flavour;
    Gui::NewLine();
    // Stores the choice and compares it with what it replaced, so a click on the present flavour
    // does not rebuild the preview.
    return chosen != std::exchange(cell.mFlavour, chosen);
}

bool EditorUI::ChooseOrientation(EditorCell& cell) {
    int chosen = cell.mOrient;
    Gui::Label(fmt::format("orient : {}", cell.mOrient));
    for (int orientation = 0; orientation < ORIENTATIONS; ++orientation)
        if (ButtonInRow(std::to_string(orientation)))
            chosen = orientation;
    // Draws again until the result differs, so a click visibly turns the cell: from 1 it goes to
    // 0, 2 or 3.
    if (Gui::SmallButton("rand"))
        while (chosen == cell.mOrient)
            chosen = Random().Range(0, ORIENTATIONS);
    return chosen != std::exchange(cell.mOrient, chosen);
}

bool EditorUI::Inspect(CellPropertyData& property, EditorCell& cell) {
    // Records of one cell can have controls with the same labels; the address of the record tells
    // them apart.
    const Gui::Scope scope(&property);
    Gui::Label("----------------------------", WHITE.WithAlpha(0.4f));
    Gui::Label(fmt::format("{}   id:{}", EnumName(property.mType), property.mId));

    // Edits of timings, links and teleporter ids leave this false; the start toggle and a bumper's
    // direction can set it.
    bool looksDifferent = false;
    if (MaskOf(property.mType) & STARTS_ON_OR_OFF)
        looksDifferent = Gui::Toggle("mStartActivated", property.mStartActivated);
    if (auto* spikes = dynamic_cast<CellPropertySpikesData*>(&property))
        InspectTiming(*spikes);
    else if (auto* trigger = dynamic_cast<SwitchPropertyData*>(&property))
        InspectLinks(*trigger, cell);
    else if (auto* bumper = dynamic_cast<BumperPropertyData*>(&property))
        looksDifferent = InspectBumper(*bumper, cell);
    else if (auto* twoWay = dynamic_cast<CellPropertyTwoWayTeleporterData*>(&property))
        IdField("linked tp id : ", twoWay->mLinkedTeleporterId, cell);
    else if (auto* oneWay = dynamic_cast<CellPropertyOneWayTeleporterData*>(&property))
        IdField("linked tp exit id : ", oneWay->mLinkedTeleporterExitId, cell);
    return looksDifferent;
}

// The typed text is held in members of EditorUI and not in the record, which is why Clean has to
// run before the spikes of another cell are inspected.
void EditorUI::InspectTiming(TimedPropertyData& spikes) {
    Gui::Toggle("mAutoActivate", spikes.mAutoActivate);
    if (spikes.mAutoActivate)
        DecimalField("mAutoActivateDelay", mAutoDelay, spikes.mAutoActivateDelay);
    Gui::Toggle("mAutoDeactivate", spikes.mAutoDeactivate);
    if (spikes.mAutoDeactivate)
        DecimalField("mAutoDeactivateDelay", mAutoDeactivateDelay, spikes.mAutoDeactivateDelay);
    // May be negative: SpikeTimeline then starts that many seconds into the round instead of
    // waiting.
    DecimalField("delay", mBaseSpikeDelay, spikes.mStartDelay);
}

void EditorUI::InspectLinks(SwitchPropertyData& trigger, const EditorCell& cell) {
    std::vector<SwitchLinkData>& links = trigger.mLinkedSwitchData;
    Gui::Toggle("Force state", trigger.mForceState);
    if (Gui::Button("add link"))
        links.emplace_back();

    // The row to remove is noted and erased after the loop, since erasing inside it would
    // invalidate the iterator. The "add link" button stands before the loop for the same reason,
    // as growing the vector may move its elements; end() means that nothing was removed.
    auto removed = links.end();
    for (auto link = links.begin(); link != links.end(); ++link) {
        const Gui::Scope scope(&*link);
        Gui::Label("-----", WHITE.WithAlpha(0.4f));
        Gui::Toggle("reverse", link->mReverse);
        Gui::SameLine();
        IdField(" -- id : ", link->mId, cell);
        if (Gui::Button("remove"))
            removed = link;
    }
    if (removed != links.end())
        EditorMap::sInstance->EditLinksOf(cell, [&] { links.erase(removed); });
}

bool EditorUI::InspectBumper(BumperPropertyData& bumper, EditorCell& cell) {
    const int distance = IntField(" -- bump dist : ", bumper.mBumpDistance, Gui::Characters::Digits);
    // Applied in every pass and not just after an edit, so a stored distance above the limit is
    // brought down as soon as its cell is shown.
    bumper.mBumpDistance = std::min(distance, LevelData::MAX_SIDE);
    auto* arrow = dynamic_cast<DirectionalBumperPropertyData*>(&bumper);
    if (!arrow)
        return false;

    bool turned = false;
    Gui::Label(fmt::format(" -- bump dir : {}", EnumName(arrow->mDirection)));
    for (const GridDirection direction : GRID_DIRECTIONS) {
        if (ButtonInRow(EnumName(direction))) {
            arrow->mDirection = direction;
            // The orient buttons are not offered for this type, so a turn left in the cell is
            // cleared here and the direction alone decides.
            cell.mOrient = 0;
            turned = true;
        }
    }
    Gui::NewLine();
    return turned;
}
