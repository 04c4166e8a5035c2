/*
 * Lists the fields of a level theme and lays one theme over another, field by field. What the
 * override leaves empty comes from the base theme.
 */
#include "core/settings/DisplayUILevel_Themed.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/materials/Material.h"
#include "engine/render/sprites/Sprite.h"

namespace {

// T() is a null pointer or an empty string here, which counts as not set. An override can
// therefore replace a sprite, material or music name but cannot remove one.
template <class T>
void OverrideField(T& field, const T& replacement) {
    if (replacement != T())
        field = replacement;
}

}  // namespace

// A field added here needs a line in CreateOverride too, or the merged theme would keep the base
// value whatever the override sets.
void DisplayUILevel_Themed::Describe(Fields& fields) {
    FIELD(mThemeName);
    FIELD(mLevelBackgroundUnlocked);
    FIELD(mLevelBackgroundLocked);
    FIELD(mLevelBackgroundCompleted);
    FIELD(mLevelBackgroundSkipped);
    FIELD(mLevelOverlayLock);
    FIELD(mLevelCompletedPathMaterial);
    FIELD(mLevelNotCompletedPathMaterial);
    FIELD(mLevelCompletedTextMaterial);
    FIELD(mLevelNotCompletedTextMaterial);
    FIELD(mMusicName);
}

DisplayUILevel_Themed DisplayUILevel_Themed::CreateOverride(const DisplayUILevel_Themed* overrideTheme) const {
    // Works on a copy, so this theme stays as it is; the copied pointers share their sprites and
    // materials with it.
    DisplayUILevel_Themed merged = *this;
    if (!overrideTheme)
        return merged;
    // The name is taken even when it is empty, unlike the fields below.
    merged.mThemeName = overrideTheme->mThemeName;
    OverrideField(merged.mLevelBackgroundUnlocked, overrideTheme->mLevelBackgroundUnlocked);
    OverrideField(merged.mLevelBackgroundLocked, overrideTheme->mLevelBackgroundLocked);
    OverrideField(merged.mLevelBackgroundCompleted, overrideTheme->mLevelBackgroundCompleted);
    OverrideField(merged.mLevelBackgroundSkipped, overrideTheme->mLevelBackgroundSkipped);
    OverrideField(merged.mLevelOverlayLock, overrideTheme->mLevelOverlayLock);
    OverrideField(merged.mLevelCompletedPathMaterial, overrideTheme->mLevelCompletedPathMaterial);
    OverrideField(merged.mLevelNotCompletedPathMaterial, overrideTheme->mLevelNotCompletedPathMaterial);
    OverrideField(merged.mLevelCompletedTextMaterial, overrideTheme->mLevelCompletedTextMaterial);
    OverrideField(merged.mLevelNotCompletedTextMaterial, overrideTheme->mLevelNotCompletedTextMaterial);
    OverrideField(merged.mMusicName, overrideTheme->mMusicName);
    return merged;
}
