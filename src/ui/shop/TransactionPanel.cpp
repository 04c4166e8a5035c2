/*
 * Shows and hides the object in `mRoot`; a panel marked `mDestroyWhenUnused` also destroys its own
 * object when it closes.
 */
#include "ui/shop/TransactionPanel.h"

#include "engine/scene/Describe.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(TransactionPanel);

void TransactionPanel::Describe(Fields& fields) {
    FIELD(mRoot);
    FIELD(mDestroyWhenUnused);
}

void TransactionPanel::Show() {
    SetShown(mRoot, true);
}

void TransactionPanel::Close() {
    SetShown(mRoot, false);
    if (mDestroyWhenUnused)
        GetObject().Destroy();
}
