#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Animator;

// Small components that dress the scenes.

/// Puts the letters of the logo out of step with each other.
class MenuLogoAnimator : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    std::vector<Ref<Animator>> mCharAnimators;
    Vec2 mSpeedMinMax{0.9f, 1.1f};
};

/// Tells every shader, as "LightVector", the way to a light that shines along this object's forward.
class LightVector : public Component {
public:
    void OnCreate() override { OnStart(); }
    void OnStart() override;
};

/// Makes the pattern of the line on its object run along it.
class LineMaterialTile : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    float mOffsetSpeed = -2.5f;  // repeats a second
    float mOffset = 0;
};

/// Gives the mesh on its object a material of its own.
class MaterialInstancier : public Component {
public:
    void OnCreate() override;
};

/// Slides its object against the main camera, so that it seems nearer than the rest.
class Parallax : public Component {
public:
    int Order() const { return 0; }

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    float mDecalSpeed = 1.1f;  // 1 stays with the world
    Ref<Transform> mCamera;
};
