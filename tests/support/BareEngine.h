#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

/// The engine with no game on it and an empty scene. A test writes the files it needs over the real assets.
class BareEngine : public testing::Test {
protected:
    static constexpr float STEP = 1 / 60.0f;

    BareEngine();

    void WriteResource(std::string_view name, std::string_view json) const;
    void WriteScene(std::string_view name, std::string_view json) const;

    /// An object from a template's text. Throws `DataError` for a mistake in it.
    SceneObject& Make(std::string_view json);

    void RunFrames(int count = 1);
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / STEP)); }

    TempFolder mAssets;
    LogCapture mLog;
    Engine mEngine;
};

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
