#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "level/format/CellData.h"
#include "level/format/CollectibleData.h"

class EditorBtn;
class EditorCell;
class Text;
class Toggle;
class BumperPropertyData;
class SwitchPropertyData;
class TimedPropertyData;

/// The tool in the designer's hand, and the panels of the level's settings and of the selected cell.
class EditorUI : public Component {
public:
    enum class eState { Idle, AddBlock, MultiSelect, SpikeEditor, SetProperty, SetCollectible };

    static inline Ref<EditorUI> sInstance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnGui() override;

    void SetState(eState state) { mState = state; }
    void SetFlavour(int flavour) { mFlavour = flavour; }
    void Clear();  ///< Puts the tool down.

    // Each of the three switches off the buttons that do not go with the present state and that type.
    void RegisterButton(EditorBtn& button);
    void SetStateSetBlock();
    void SetStateSetProperty(CellPropertyData::eType type);
    void SetStateSetCollectible(CollectibleData::eType type);

    void Clean();            ///< The inspector reads its cell anew.
    void ResetTempValues();  ///< And the settings their level.
    bool isCtrlCVEnabled() const;

    void CalculateLevelSize();
    void NoteBlocksChanged() { mLevelSizeIsStale = true; }  ///< The width follows within the frame.
    float LevelSize() const { return mCurLevelSize; }
    std::string WidthLabel() const;  ///< Every digit that the width has.

    void ShowStatus(const std::string& text, bool isBadNews) const;

    /// The inspector of that cell (EditorUIInspector.cpp). Only in a GUI pass, and once in it.
    void OnGUICustom(EditorCell& cellToEdit);

    eState mState = eState::Idle;
    int mFlavour = CellData::NO_FLAVOUR;  ///< Given to the cells that the tool touches.
    CellPropertyData::eType mSelectedPropertyType = CellPropertyData::eType::COUNT;
    CollectibleData::eType mSelectedCollectibleType = CollectibleData::eType::COUNT;

private:
    /// What has been typed into a field; nothing until the field has been filled from its value.
    using TextBuffer = std::optional<std::string>;

    static bool DecimalField(const char* label, TextBuffer& buffer, float& value);

    void GenerateThemeList();
    bool ThemeMenu(const char* label, bool& isOpen, std::string& theme);
    void DrawWidth();
    void DrawMinMove();
    void DrawFlags();
    void DrawTheme();

    // EditorUIInspector.cpp. Those that answer say whether the preview has to be built again.
    static bool ChooseFlavour(EditorCell& cell);
    static bool ChooseOrientation(EditorCell& cell);
    bool Inspect(CellPropertyData& property, EditorCell& cell);
    void InspectTiming(TimedPropertyData& spikes);
    static void InspectLinks(SwitchPropertyData& trigger, const EditorCell& cell);
    static bool InspectBumper(BumperPropertyData& bumper, EditorCell& cell);

    Ref<Toggle> mEnableCtrlCV;
    Ref<Text> mStatus;

    std::vector<Ref<EditorBtn>> mButtons;
    Ref<EditorCell> mCurrentCellSelected;
    TextBuffer mAutoDelay, mAutoDeactivateDelay, mBaseSpikeDelay;
    TextBuffer mTimeAttackTime, mMinMove;
    std::vector<std::string> mThemeList;
    float mCurLevelSize = 0;
    bool mLevelSizeIsStale = false;
    bool mScrollIsStale = false;
    bool mThemeMenuOpen = false;
    bool mCellThemeMenuOpen = false;
};
