#pragma once

#include <filesystem>

#include "engine/scene/Component.h"

class InputField;
class Toggle;

/// The editor's way to the level files in the project's data folder.
class EditorLoadLevelUI : public Component {
public:
    static constexpr const char* LEVELS_PATH = "/Resources/LevelsDatas/";
    static constexpr const char* LEVELS_TEMP_PATH = "/Resources/LevelsDatas/Temp/";  ///< In the persistent data folder.
    static constexpr const char* PREFS_DEFAULT_EDITOR_REGION = "Editor_defaultRegion";
    static constexpr const char* PREFS_DEFAULT_EDITOR_REGION_FOLDER = "Editor_defaultRegionFolder";

    static inline Ref<EditorLoadLevelUI> sInstance;

    // These outlast a test play.
    static inline bool mIsTestingTimeAttack = false;
    static inline std::string mLevelNameContent;
    static inline int mCurrentLevelLoadedId = -1;  ///< In the list of levels; -1 until one has been picked.
    static inline std::string mLoadedLevelName;    ///< As listed, so it may lie in a sub-folder.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnGui() override;

    void Close() { mRegionMenuOpen = mMenuOpen = false; }
    void SelectRegion(const std::string& folder);

    /// The name is a path in the region's folder, with or without ".json". On a failure the map stays as it is.
    void LoadLevel(std::string levelName);
    void LoadNextOrPreviousLevel(bool next);

    void SaveLevelFromInputField() { SaveLevelFromInputFieldWithReturn(false); }
    bool SaveLevelFromInputFieldWithReturn(bool temp);  ///< A temporary copy has the time in its name.
    bool SaveLevel(const std::string& levelName, bool tempFolder) const;
    void RecreateListLevels() const;  ///< Writes the folder's "levelList.json".

private:
    std::string GetlevelPath() const { return LEVELS_PATH + mSelectedRegionFolder + "/"; }
    static std::filesystem::path GetTempFullPath();
    void CheckExistingRegions();
    void CheckExistingLevels();
    void DrawRegionMenu();
    void DrawLevelMenu();

    Ref<Toggle> mToggleLoadLevelAsTimeAttack;
    Ref<InputField> mInputField;

    std::string mSelectedRegionFolder;
    std::vector<std::string> mExistingRegions;
    std::vector<std::string> mExistingLevels;
    bool mRegionMenuOpen = false;
    bool mMenuOpen = false;
};
