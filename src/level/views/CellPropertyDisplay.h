#pragma once

#include "engine/scene/Component.h"
#include "level/format/CellPropertyData.h"

class Animator;
class CellProperty;
class Character;
class Material;
class MeshRenderer;
class ShaderValues;

/// The part of a cell's view that shows one rule. It sets the flags "Activated" and "CharOn" on the animator of its own
/// object; while it is not active it keeps those changes, and makes them when it becomes so.
class CellPropertyDisplay : public Component {
public:
    using eType = CellPropertyData::eType;

    void Describe(Fields& fields) override;
    void OnCreate() final;
    void OnEnable() override;

    eType type() const { return mType; }
    void SetCellProperty(CellProperty* property);

    virtual void ApplyMaterial(const std::shared_ptr<Material>& material);
    virtual void ApplyPropertyBlock(const ShaderValues& propBlock);
    virtual void ApplyDisplay(CellProperty& /*property*/) {}  ///< Once, when the rule has its start state.
    virtual void Activate();
    virtual void Deactivate();
    virtual void CharEnterCell(Character* charac);
    virtual void CharExitCell(Character* charac);
    virtual void OnReset(bool charWasOnCell);

    bool mIsInitializing = false;  ///< A start state is being applied, which makes no sound.

protected:
    /// The sounds are those of being switched on and off; empty for none.
    explicit CellPropertyDisplay(eType type, std::string onSound = {}, std::string offSound = {});

    virtual void CustomAwake() {}
    virtual void ActivateAnimPlay() { SetFlag("Activated", true); }
    virtual void DeactivateAnimPlay() { SetFlag("Activated", false); }
    virtual void CharEnterAnimPlay() { SetFlag("CharOn", true); }
    virtual void CharExitAnimPlay() { SetFlag("CharOn", false); }
    void PlayState(std::string_view state);

    std::vector<Ref<MeshRenderer>> mMeshRenderers;  ///< They take the rule's material and shader values.
    Ref<Animator> mAnimator;
    Ref<CellProperty> mCellPropertyLinked;
    std::string mOnSound;
    std::string mOffSound;

private:
    using FlagChange = void (CellPropertyDisplay::*)();

    void PlayOrQueue(FlagChange change);
    void SetFlag(const char* name, bool value);
    void PlaySwitchSound(const std::string& sound);

    eType mType;
    std::vector<FlagChange> mBufferedFunc;
};
