// The panel that sets all the selected spikes at once.

#include <numeric>

#include "editor/multi/EditorMultiEditor.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"

void EditorMultiEditor::DescribeSpikePanel(Fields& fields) {
    FIELD(mSpikesEditContainer);
    FIELD(mSpikes_ActivateOnStart);
    FIELD(mSpikes_ActivateOnStart_WarningMultiStates);
    FIELD(mSpikes_InitialDelay);
    FIELD(mSpikes_AutoActivation);
    FIELD(mSpikes_AutoActivation_Delay);
    FIELD(mSpikes_AutoActivation_WarningMultiStates);
    FIELD(mSpikes_AutoDeActivation);
    FIELD(mSpikes_AutoDeActivation_Delay);
    FIELD(mSpikes_AutoDeActivation_WarningMultiStates);
}

std::array<EditorMultiEditor::SpikeControls, 3> EditorMultiEditor::SpikePanel() const {
    using Spikes = TimedPropertyData;
    // One row for each toggle: the toggle, its warning, its delay field, then the flag and the
    // delay they edit. The rows are filled by position, so their order must match the members of
    // SpikeControls.
    return {{{mSpikes_ActivateOnStart, mSpikes_ActivateOnStart_WarningMultiStates, mSpikes_InitialDelay,
              &Spikes::mStartActivated, &Spikes::mStartDelay},
             {mSpikes_AutoActivation, mSpikes_AutoActivation_WarningMultiStates, mSpikes_AutoActivation_Delay,
              &Spikes::mAutoActivate, &Spikes::mAutoActivateDelay},
             {mSpikes_AutoDeActivation, mSpikes_AutoDeActivation_WarningMultiStates, mSpikes_AutoDeActivation_Delay,
              &Spikes::mAutoDeactivate, &Spikes::mAutoDeactivateDelay}}};
}

// Serves both flags and delays, as the member pointer picks the field and its type.
template <class Value>
void EditorMultiEditor::SetOnAllSpikes(Value TimedPropertyData::*member, Value value) {
    // The exchange stores the value and gives back the old one, so a cell is redrawn only if it
    // changed. Setting 2 on delays of 1, 2 and 2 redraws the first alone.
    for (EditorCell* cell : SelectedCells())
        if (auto* spikes = cell->GetProperty<CellPropertySpikesData>())
            if (value != std::exchange(spikes->*member, value))
                cell->UpdateDisplay();
    // Told even when nothing changed, so that warnings and averages are worked out again from the
    // stored data.
    mMultiSelectionHelper.call_Listener_OnSelectionChanged();
}

void EditorMultiEditor::ListenToSpikePanel() {
    // The rows are temporaries that end with the loop, so each listener captures its member
    // pointer by value rather than the row.
    for (const SpikeControls& controls : SpikePanel()) {
        if (controls.toggle)
            controls.toggle->Changed().Add(this, [this, flag = controls.flag](bool on) { SetOnAllSpikes(flag, on); });
        // The delay is written when the editing ends, not while the text is being typed.
        if (controls.field)
            controls.field->EditEnded().Add(this, [this, delay = controls.delay](const std::string& text) {
                SetOnAllSpikes(delay, Editing::ReadDecimal(text));
            });
    }
}

// Cells without spikes are left out, so the result may be shorter than the selection. The pointers
// lead into the cells' own data, which lets the caller read the current values.
std::vector<TimedPropertyData*> EditorMultiEditor::getListSpikesData(const std::vector<MultiEditItem>& newSelection) {
    std::vector<TimedPropertyData*> records;
    for (const MultiEditItem& item : newSelection)
        if (auto* spikes = item.mCellDetail->GetProperty<CellPropertySpikesData>())
            records.push_back(spikes);
    return records;
}

void EditorMultiEditor::ListenerSelectionListChanged(const std::vector<MultiEditItem>& newSelection) {
    const auto isLinkable = [](const MultiEditItem& item) { return item.mCellDetail->IsLinkable(); };
    SetShown(mLinkToContainer, std::ranges::any_of(newSelection, isLinkable));
    const std::vector<TimedPropertyData*> spikes = getListSpikesData(newSelection);
    SetShown(mSpikesEditContainer, !spikes.empty());
    // Beyond this point the list has a first element and a size that can be divided by.
    if (spikes.empty())
        return;

    for (const SpikeControls& controls : SpikePanel()) {
        // The first record is the yardstick, and one that differs makes the group mixed: on, off,
        // on counts one. A mixed group shows the warning and leaves the toggle as it was.
        const bool first = spikes.front()->*controls.flag;
        const bool isMixed = std::ranges::count(spikes, !first, controls.flag) > 0;
        SetShown(controls.warning, isMixed);
        if (controls.toggle && !isMixed)
            controls.toggle->SetOnQuietly(first);

        // The field shows the mean delay: 1 and 2 give 1.5, and 2 and 2 give 2, as the format
        // drops trailing zeros.
        const auto addDelay = [&](double sum, const TimedPropertyData* each) { return sum + each->*controls.delay; };
        const double average = std::accumulate(spikes.begin(), spikes.end(), 0.0, addDelay) / spikes.size();
        if (controls.field)
            controls.field->SetText(fmt::format("{:g}", average));
    }
}
