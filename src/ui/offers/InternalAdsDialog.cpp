/*
 * Keeps the callback that is to follow an ad break while an offer stands in, and runs it on
 * closing.
 */
#include "ui/offers/InternalAdsDialog.h"

#include "core/items/GameItem.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "platform/Log.h"
#include "ui/dialogs/DialogSource.h"

REGISTER_COMPONENT(InternalAdsDialog);

std::shared_ptr<GameItem> InternalAdsDialog::AttachedItemOf(const DialogSource& source) {
    const auto itemOf = [](const SceneObject* object) {
        const auto* offer = object ? object->GetComponent<InternalAdsDialog>() : nullptr;
        return offer ? offer->mAttachedItem : nullptr;
    };
    try {
        // The temporary from Build lasts to the end of this statement, long enough for itemOf to
        // return its own shared pointer to the item.
        return itemOf(source.copyOf ? source.copyOf->Build().get() : source.object.Get());
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

void InternalAdsDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mAttachedItem);
    OPERATION(CloseWithCallBack);
}

void InternalAdsDialog::Show(Action onAdClosedCallback) {
    mOnAdClosedCallback = std::move(onAdClosedCallback);
    Show();
}

void InternalAdsDialog::CloseAndContinue() {
    if (!mShown)
        return;
    Close();
    // The dialog is closed and the member emptied before the call, so the callback may show this
    // offer again with a new callback.
    if (const Action callback = TakeCallback())
        callback();
}
