#pragma once

#include <memory>
#include <string>

class Fields;
class Material;
class Sprite;

/// How the map shows the levels of one theme, and their music.
struct DisplayUILevel_Themed {
    void Describe(Fields& fields);

    /// This theme with whatever `overrideTheme`, if there is one, sets.
    DisplayUILevel_Themed CreateOverride(const DisplayUILevel_Themed* overrideTheme) const;

    std::string mThemeName;
    std::shared_ptr<Sprite> mLevelBackgroundUnlocked;
    std::shared_ptr<Sprite> mLevelBackgroundLocked;
    std::shared_ptr<Sprite> mLevelBackgroundCompleted;
    std::shared_ptr<Sprite> mLevelBackgroundSkipped;
    std::shared_ptr<Sprite> mLevelOverlayLock;
    std::shared_ptr<Material> mLevelCompletedPathMaterial;
    std::shared_ptr<Material> mLevelNotCompletedPathMaterial;
    std::shared_ptr<Material> mLevelCompletedTextMaterial;
    std::shared_ptr<Material> mLevelNotCompletedTextMaterial;
    std::string mMusicName;
};
