#pragma once

#include "engine/render/materials/ShaderValues.h"
#include "level/views/CellPropertyDisplay.h"

/// Gives the whole cell the ghost material, and fades it in and out.
class CellPropertyDisplayGhost : public CellPropertyDisplay {
public:
    CellPropertyDisplayGhost() : CellPropertyDisplay(eType::Ghost) {}

    void Describe(Fields& fields) override;
    void ApplyDisplay(CellProperty& property) override;
    void Activate() override;
    void Deactivate() override;

private:
    void CustomAwake() override;
    void FadeTo(float alpha, std::string_view sound);
    Routine CRFade(float alpha);
    void SetAlpha(float alpha);

    std::shared_ptr<Material> mGhostMat;
    Ref<Transform> mGhostObject;  ///< Grows as the cell fades in.
    float mFadeSpeed = 5;         ///< Alpha a second.

    Color mTint;
    ShaderValues mMatPropBlock;
    RoutineHandle mFadeCoroutine;
};
