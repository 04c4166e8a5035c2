#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "level/format/CellData.h"
#include "level/format/CollectibleData.h"
#include "level/format/PropertyRecords.h"

class BoxCollider;
class LineRenderer;
class Renderer;

/// One slot of the editor's grid: a thin tile while it is empty, and once it holds a block, what the game will draw.
class EditorCell : public Component {
public:
    using eType = CellPropertyData::eType;

    void Describe(Fields& fields) override;
    void OnCreate() override { ShowFilling(); }
    void OnEnable() override { UpdateDisplay(); }
    void OnFrame() override;

    // ---- The block (EditorCell.cpp) ----

    void Init(Int3 pos);
    void Init(const CellData& data);
    void AddBlock();
    void RemoveBlock();  ///< With all that is on it, and every link to it.
    /// Becomes what `source` is, apart from its place, its collectible, the spawn and the exit.
    void TakeBlockOf(const EditorCell& source, bool perserveIds);
    std::optional<CellData> Export() const;  ///< Nothing when it is empty. The records are shared.

    void UpdateDisplay();  ///< The preview follows within a frame.
    void GenerateFlavoursList();

    void Select();
    void ShowHover() { Mark(mHilighterHover, true); }
    void HideHover() { Mark(mHilighterHover, false); }
    void ShowHilight() { Mark(mHilighter, true); }
    void HideHilight() { Mark(mHilighter, false); }

    // The first two add a block where there is none. The others do nothing unless this cell has that role.
    void SetSpawn();
    void SetExit();
    void RemoveSpawn(bool removeFromMap);
    void RemoveExit(bool removeFromMap);

    void AddCollectible(CollectibleData::eType type);
    void AddKey() { AddCollectible(CollectibleData::eType::Key); }
    void AddStar() { AddCollectible(CollectibleData::eType::Star); }
    void RemoveCollectible();
    void AddCollectibleVisual(bool force);

    // ---- Properties and their links (EditorCellProperties.cpp) ----

    CellPropertyData* GetProperty(eType type) const;
    bool HaveProperty(int id) const;

    /// The first record of class T, or null.
    template <class T>
    T* GetProperty() const {
        const std::vector<T*> found = GetProperties<T>();
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    std::vector<T*> GetProperties() const {
        std::vector<T*> found;
        for (const auto& property : mPropertyData)
            if (T* match = dynamic_cast<T*>(property.get()))
                found.push_back(match);
        return found;
    }

    /// A new property, linked to whatever in the level would be expected to go with it. Nothing if there is one.
    void AddPropertyByType(eType type);
    /// In place of the one of its type. Its links stay as they are.
    void AddProperty(std::shared_ptr<CellPropertyData> prop);
    void RemoveProperty(eType type, bool updateDisplay);
    /// Replaces all properties with copies of these. Links to the old ones are the caller's concern.
    void PasteProperty(PropertyDataList propertyData, bool perserveIds);
    /// Lets go of the properties, and leaves the links to them alone: they are about to stand somewhere else.
    void ReleaseProperties() { mPropertyData.clear(); }
    /// The list itself, which then outlives the cell.
    std::shared_ptr<const PropertyDataList> ShareProperties() const { return mSharedProperties; }

    static bool IsLinkTrigger_property(const CellPropertyData& data);
    bool IsLinkTrigger() const { return GetLinkTrigger_Cells(); }
    std::vector<SwitchLinkData>* GetLinkTrigger_Cells() const;  ///< The links of its first switch, or null.
    int GetLinkableId() const;                                  ///< Of the first property a switch can drive, or -1.
    bool IsLinkable() const { return GetLinkableId() != -1; }
    /// Pairs the teleporters of the two cells, and adds or removes the links between their switches and targets.
    void ToggleLinksWith(EditorCell& other);

    // ---- The mouse (EditorCellMouse.cpp) ----

    void OnMouseOver();  ///< Every frame in which it is under the mouse, and no panel is.

private:
    const std::shared_ptr<PropertyDataList> mSharedProperties = std::make_shared<PropertyDataList>();

public:
    Int3 mPos{};
    bool mHaveCell = false;
    std::string mTheme = DEFAULT_THEME;
    int mFlavour = CellData::NO_FLAVOUR;
    int mOrient = 0;
    PropertyDataList& mPropertyData = *mSharedProperties;  ///< One of a type at most, and never the spawn or the exit.
    std::optional<CollectibleData> mCollectibleOnCell;
    std::vector<int> mFlavoursAvailable;

    // Markers that the tools switch.
    Ref<SceneObject> mMultiSelector;
    Ref<SceneObject> mLinkAnchor_Trigger;
    Ref<SceneObject> mLinkAnchor_Reference;
    Ref<LineRenderer> mLinkAnchorLineRenderer;
    Ref<SceneObject> mEditorTag;
    Ref<BoxCollider> mBoxCollider;

private:
    static void Mark(SceneObject* marker, bool shown);

    void SetFilled(bool filled);
    void ShowFilling();
    void BuildPreview();
    void LinkAutomatically(CellPropertyData& added, const EditorCell& other) const;

    void UseMultiEditTool();
    void ApplyTool();
    void Paint(int flavour);
    void UndoTool(bool onlyWhatItPlaces);
    void LinkToSelectedCell();

    Ref<Renderer> mDisplay;  // the tile
    Ref<SceneObject> mSpawnIndicator;
    Ref<SceneObject> mExitIndicator;
    Ref<SceneObject> mHilighter;
    Ref<SceneObject> mHilighterHover;
    Vec3 mBoxSizeOnEmpty{1, 0.1f, 1};
    Vec3 mBoxCenterOnEmpty{0, -1, 0};
    Vec3 mBoxSizeOnFilled{1, 1, 1};
    Vec3 mBoxCenterOnFilled{0, -0.5f, 0};
    Color mEmptyColor{1, 1, 1, 0.25f};
    Color mSolidColor{0, 0.5f, 0.75f, 0};

    Ref<SceneObject> mCellDisplay;
    Ref<SceneObject> mKeyDisplay;
    Ref<SceneObject> mStarDisplay;
    bool mPreviewIsStale = false;
};
