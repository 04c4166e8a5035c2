/*
 * Shows the chosen option in a label and opens a list to choose another. A click that counts leads
 * to `Open`, which activates the list, fills it with a copy of the item for each option and moves
 * it up if it hangs too low. Choosing an item closes the list and then sets the value; `Close`
 * also destroys the copies.
 */
#include "engine/widgets/controls/Dropdown.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"

REGISTER_COMPONENT(Dropdown);

namespace {

constexpr float LIST_GAP = 24;  // canvas units from the control, and at least from the bottom of the screen

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Field("options", mOptions);
    fields.Field("value", mValue);
    fields.Field("onChanged", mChanged);
    fields.Field("label", mLabel);
    fields.Field("list", mList);
    fields.Field("content", mContent);
    fields.Field("item", mItem);
    OPERATION(Close);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The open list shows the old options, and its items hold indices into them.
    Close();
    mOptions = std::move(options);
    SetValueQuietly(mValue);
}

void Dropdown::SetValue(int value) {
    const int before = mValue;
    SetValueQuietly(value);
    // Compared after clamping: with three options and the value at 2, setting 7 sends nothing.
    if (mValue != before)
        mChanged.Send(mValue);
}

void Dropdown::SetValueQuietly(int value) {
    // The outer `max` is what handles an empty list: size - 1 is -1, which becomes 0.
    mValue = std::max(0, std::min(value, static_cast<int>(mOptions.size()) - 1));
    if (mLabel)
        mLabel->SetText(mOptions.empty() ? "" : mOptions[mValue]);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::Open() {
    // An active list is already open, and going on would add every item a second time.
    if (!mList || !mContent || !mItem || mOptions.empty() || mList->GetObject().IsActive())
        return;
    mList->GetObject().SetActive(true);
    for (int index = 0; index < std::ssize(mOptions); ++index)
        AddItem(index);
    KeepListOnScreen();
}

void Dropdown::Close() {
    if (!mList || !mContent)
        return;
    mList->GetObject().SetActive(false);
    for (const auto& item : mContent->Children())
        item->Destroy();
}

void Dropdown::AddItem(int index) {
    SceneObject* item = mItem->Instantiate(mContent);
    if (!item)
        return;
    item->SetName(mOptions[index]);
    if (Text* text = item->GetComponentInChildren<Text>())
        text->SetText(mOptions[index]);
    if (Toggle* toggle = item->GetComponent<Toggle>()) {
        // Set before the listener is added, and quietly, so that marking the current choice is not
        // taken for a new one.
        toggle->SetOnQuietly(index == mValue);
        // The toggle's new state is ignored, so pressing the current choice again just closes the
        // list.
        toggle->Changed().Add(this, [this, index](bool) {
            Close();
            SetValue(index);
        });
    }
}

// Measures the list at its normal place, after a layout that includes the new items, then lifts it
// by what is lacking. If its bottom is 10 units above the screen's, the room is 10 - 24 = -14 and
// the offset becomes -24 + 14 = -10.
void Dropdown::KeepListOnScreen() {
    mList->SetAnchoredPosition({0, -LIST_GAP});
    Widgets::LayOut();
    const float roomBelow = mList->ScreenRect().min.y / Canvas::Scale() - LIST_GAP;
    mList->SetAnchoredPosition({0, -LIST_GAP - std::min(roomBelow, 0.0f)});
}
