/*
 * Builds each listed scene and template, verifies the animators in it, and finally expects a log
 * without errors.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/BareEngine.h"

namespace {

using Assets = BareEngine;

void VerifyAnimators(const SceneObject& top) {
    for (Animator* animator : top.GetComponentsInChildren<Animator>(SceneObject::Search::All))
        animator->Verify();
}

TEST_F(Assets, EverySceneAndTemplateBuilds) {
    // The build comes in as a function so that a DataError is caught here and reported under the
    // asset's name, and the remaining assets are still checked.
    const auto check = [](const std::string& name, auto build) {
        try {
            VerifyAnimators(*build());
        } catch (const DataError& error) {
            ADD_FAILURE() << name << ": " << error.what();
        }
    };
    const std::vector<std::string> scenes = Scenes::Names(), templates = Resources::List("Prefabs");
    // With an empty list the loops below would pass without having checked anything.
    ASSERT_FALSE(scenes.empty() || templates.empty());

    for (const std::string& name : scenes)
        check(name, [&] { return Scenes::Build(name); });
    for (const std::string& name : templates) {
        if (const auto file = Resources::Load<Template>("Prefabs/" + name))
            check(name, [&] { return file->Build(); });
        else
            ADD_FAILURE() << name << " is not a template";
    }
    // This catches errors that were logged and not thrown.
    EXPECT_EQ(mLog.Errors(), std::vector<std::string>());
}

}  // namespace
