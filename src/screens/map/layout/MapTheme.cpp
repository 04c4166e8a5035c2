/*
 * Lists a theme's colours and mesh lists as named fields, through which the data of its asset
 * reaches them.
 */
#include "screens/map/layout/MapTheme.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/meshes/Mesh.h"

void MapTheme::Describe(Fields& fields) {
    FIELD(mSea);
    FIELD(mDeepSea);
    FIELD(mFoam);
    FIELD(mGround);
    FIELD(mPatch);
    FIELD(mLip);
    FIELD(mShadow);
    FIELD(mCliff);
    FIELD(mPlank);
    FIELD(mTall);
    FIELD(mLow);
    FIELD(mAfloat);
}
