/*
 * Places a shadow sprite below its parent object on each frame, and hides it while that object is
 * at or below the height mYPos.
 */
#include "level/scenery/CellShadow.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Describe.h"

REGISTER_COMPONENT(CellShadow);

void CellShadow::Describe(Fields& fields) {
    FIELD(mParent);
    FIELD(mYPos);
}

void CellShadow::OnStart() {
    mRenderer = GetComponent<SpriteRenderer>();
}

void CellShadow::OnFrame() {
    constexpr float OFFSET = -0.03f;
    const bool isCast = mParent && mParent->Position().y > mYPos;
    if (mRenderer)
        mRenderer->SetEnabled(isCast);
    // isCast implies a parent, so mParent needs no further test.
    if (isCast)
        GetTransform().SetPosition({mParent->Position().x + OFFSET, mYPos, mParent->Position().z + OFFSET});
}
