#pragma once

#include "level/views/CellPropertyDisplay.h"

class ParticleEmitter;

class CellPropertyDisplayExit : public CellPropertyDisplay {
public:
    CellPropertyDisplayExit() : CellPropertyDisplay(eType::Exit) {}

    void Describe(Fields& fields) override;
    void Activate() override;
    void Deactivate() override;
    void CharEnterCell(Character* charac) override;

    // For the events of the opening animation.
    void PlayUnlockSound();
    void PlayUnlockParticles();

private:
    void CustomAwake() override;
    bool IsInPlay() const;
    void ShowKey();
    Routine CRHideKey();

    std::vector<Ref<ParticleEmitter>> mParticlesUnlock;
    Ref<Transform> mKeyHoldContainer;  ///< The lock. It shrinks out of the way of a character.
    float mKeyHideSpeed = 3;           ///< Scale a second.

    std::shared_ptr<Material> m_Material;  ///< Of the first renderer; red while the exit is locked.
    RoutineHandle mCRHideKey;
};
