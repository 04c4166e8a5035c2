#pragma once

#include "engine/scene/Component.h"
#include "level/format/CellData.h"
#include "level/movement/MoveRule.h"
#include "level/rules/CellProperty.h"

class Animator;
class EasyAnimatorDisabler;
class MeshRenderer;
class PropertyDisplayLinker;

/// One cube of a level, with its rules and its themed view. Its position is where a character stands.
class Cell : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    /// Takes its place in the grid and its rules from the record.
    void Init(const CellData& data);
    CellProperty& AttachProperty(std::shared_ptr<CellPropertyData> propData);
    /// Makes the view that fits its rules, and applies their start states. In the editor, ghost cells show.
    void InitialiseDisplay(const std::string& levelTheme, bool isEditor);
    void ApplyMaterial(const std::shared_ptr<Material>& material);

    // Delays are seconds; 0 is at once.
    void Appear(float delay);
    void AppearWithBaseDelay() { Appear(mBaseAppearDelay.value_or(0)); }  ///< With the delay of the first time.
    void Fall(float delay);                                               ///< It no longer exists from then on.
    void Dissapear() { PlayAnim("Dissapear"); }
    void PlayAnim(std::string_view anm);

    void Remove(bool hide);
    void Reinit();  ///< Starts a try.
    void Unload();

    void EnterCell(Character& charac, bool canTriggerTeleport);  ///< Ignores a dead character.
    void ExitCell(Character& charac);
    void UpdateEndTurn();

    bool exist() const { return mExist; }  ///< It can be stood on.
    bool blocking() const { return mBlocking; }
    Int3 pos() const { return mPos; }
    bool IsUnloaded() const { return mUnloaded; }
    GridTile AsTile() const { return {mExist, mBlocking, mPropertyMask}; }
    bool RecalculateBlocking();

    const std::vector<std::unique_ptr<CellProperty>>& Properties() const { return mProperties; }
    bool HaveProperty(CellPropertyData::eType type) const { return AsTile().Has(type); }

    /// The first rule of class T, or null.
    template <class T>
    T* GetProperty() const {
        for (const auto& rule : mProperties)
            if (T* found = dynamic_cast<T*>(rule.get()))
                return found;
        return nullptr;
    }

    std::weak_ptr<Level> mLevel;
    std::string mTheme = DEFAULT_THEME;
    int mFlavour = CellData::NO_FLAVOUR;
    std::vector<Ref<Character>> mCharOnCell;
    Ref<PropertyDisplayLinker> mPropertyDisplayLinker;
    float mDistanceFromSpawn = 0;  ///< Grid units, in a straight line.
    float mDistanceFromExit = 0;

private:
    void LinkViews();
    Routine AppearAfter(float delay);
    Routine FallAfter(float delay);

    Ref<SceneObject> mDisplayContainer;  ///< The view goes under it.

    Int3 mPos{};
    std::vector<std::unique_ptr<CellProperty>> mProperties;
    int mPropertyMask = 0;
    Ref<Animator> mAnimator;
    Ref<EasyAnimatorDisabler> mAnimatorDisabler;
    Ref<MeshRenderer> mMesh;  ///< The first of the view.
    std::optional<float> mBaseAppearDelay;
    bool mUnfreezeOnEnter = true;  ///< False on ice.
    bool mExist = true;
    bool mBlocking = false;
    bool mUnloaded = false;
};

/// Where a move ends.
struct CellAndDelta {
    Cell* mCell = nullptr;  ///< With none, or one that does not exist, the mover falls.
    Int3 mDelta{};          ///< What is really travelled; zero when the move is refused.
};
