/*
 * Dresses scenes with small components that work independently of one another. Logo, light and
 * mesh material are set up as their objects come to life, while the line pattern and the parallax
 * move every frame.
 */
#include "ui/scenery/Decorations.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/materials/Material.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(MenuLogoAnimator);
REGISTER_COMPONENT(LightVector);
REGISTER_COMPONENT(LineMaterialTile);
REGISTER_COMPONENT(MaterialInstancier);
REGISTER_COMPONENT(Parallax);

void MenuLogoAnimator::Describe(Fields& fields) {
    FIELD(mCharAnimators);
    FIELD(mSpeedMinMax);
}

void MenuLogoAnimator::OnStart() {
    for (Animator* letter : mCharAnimators) {
        if (!letter)
            continue;
        letter->SetSpeed(CosmeticRandom().Range(mSpeedMinMax.x, mSpeedMinMax.y));
        letter->SetFloat("Offset", CosmeticRandom().Value());
    }
}

void LightVector::OnStart() {
    // Negated, because the shaders want the way back to the light; the 0 marks a direction, not a
    // point.
    ShaderValues::Global().SetVector("LightVector", {-GetTransform().Forward(), 0});
}

void LineMaterialTile::Describe(Fields& fields) {
    FIELD(mOffsetSpeed);
}

// The material is asked for each time, because a path on the map is given another as the player gets further.
void LineMaterialTile::OnFrame() {
    // Whole repeats are dropped so that the offset stays small and precise. The sign is kept: -0.9
    // less 0.25 is -1.15, which becomes -0.15.
    mOffset = std::fmod(mOffset + mOffsetSpeed * Time::Delta(), 1.0f);
    if (LineRenderer* line = GetComponent<LineRenderer>())
        line->OwnMaterial()->SetVector("_DiffuseOffset", {mOffset, 0, 0, 0});
}

void MaterialInstancier::OnCreate() {
    if (MeshRenderer* mesh = GetComponent<MeshRenderer>())
        mesh->OwnMaterial();
}

void Parallax::Describe(Fields& fields) {
    FIELD(mDecalSpeed);
}

void Parallax::OnStart() {
    if (const Camera* camera = Camera::Main())
        mCamera = &camera->GetTransform();
}

void Parallax::OnFrame() {
    if (!mCamera)
        return;
    Vec3 position = GetTransform().Position();
    // At 1.1 a camera at x = 20 puts the object at -2. The x is set outright, not added to; y and
    // z stay.
    position.x = (mDecalSpeed - 1) * -mCamera->Position().x;
    GetTransform().SetPosition(position);
}
