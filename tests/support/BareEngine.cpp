/*
 * Sets up a test's engine on the real assets with a temporary folder laid over them. Files that a
 * test writes go into that folder, and objects can also be built straight from text without a
 * file. Time moves in fixed steps, so RunSeconds(0.5f) comes to 30 frames.
 */
#include "support/BareEngine.h"

#include "engine/assets/AssetFolder.h"
#include "engine/assets/DataValue.h"
#include "engine/scene/Template.h"
#include "platform/desktop/Folders.h"

BareEngine::BareEngine() {
    AssetFolder::Open(AssetsFolder());
    AssetFolder::AddOverlay(mAssets.Path());
}

void BareEngine::WriteResource(std::string_view name, std::string_view json) const {
    mAssets.Write(fmt::format("Resources/{}.json", name), json);
}

void BareEngine::WriteScene(std::string_view name, std::string_view json) const {
    mAssets.Write(fmt::format("Scenes/{}.json", name), json);
}

SceneObject& BareEngine::Make(std::string_view json) {
    Template file;
    file.Read(DataValue::Parse("Made.json", json));
    file.Build();  // Instantiate would only log a mistake.
    return *file.Instantiate();
}

void BareEngine::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        mEngine.RunFrame(STEP);
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    // The tolerance bounds the straight distance, not each axis: 0.0008 off on two axes is about
    // 0.0011 apart and fails at 0.001.
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                      expected.x, expected.y, expected.z);
}
