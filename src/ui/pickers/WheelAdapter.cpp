/*
 * Fills the rows of an endless wheel. A row is made from the template only when none is handed in;
 * otherwise the old one gets the text of its new index.
 */
#include "ui/pickers/WheelAdapter.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/graphics/Text.h"

REGISTER_COMPONENT(WheelItem);
REGISTER_COMPONENT(WheelAdapter);
REGISTER_COMPONENT(AgeWheelAdapter);

void WheelItem::Describe(Fields& fields) {
    FIELD(mText);
}

UiRect& WheelItem::rectTransform() const {
    return UiRect::Of(GetObject());
}

void WheelItem::SetContent(const std::string& content) {
    if (mText)
        mText->SetText(content);
}

void WheelAdapter::Describe(Fields& fields) {
    FIELD(mPrefabRef);
}

WheelItem* WheelAdapter::GetView(int index, WheelItem* oldItem, SceneObject& parent) const {
    WheelItem* view = oldItem || !mPrefabRef ? oldItem : mPrefabRef->Instantiate<WheelItem>(&parent);
    if (view)
        view->SetContent(GetStringValue(index));
    return view;
}

std::string AgeWheelAdapter::GetStringValue(int index) const {
    // Outside the list the row is blank: of the twelve texts 11 is "61+", and 12 gives "".
    return index >= 0 && index < GetCount() ? mAgeList[index] : "";
}
