/*
 * Loads cell templates without playing a level and checks that they are complete and that their
 * shape shows a rule's state. A template's name is a theme, a slash and a mask with one bit for
 * each kind of rule; the view for a kind is found through the linker on the template's root.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/render/Renderer.h"
#include "level/views/CellPropertyDisplay.h"
#include "level/views/PrefabManager.h"
#include "level/views/PropertyDisplayLinker.h"
#include "support/BareEngine.h"

namespace {

using CellLooks = BareEngine;
using eType = CellPropertyData::eType;

PropertyDisplayLinker& ViewNamed(const std::string& name) {
    SceneObject* view = PrefabManager::GetPrefab("Cells/" + name, nullptr);
    return view ? *view->GetComponent<PropertyDisplayLinker>() : throw std::runtime_error("there is no " + name);
}

/// Where each thing that is drawn stands.
std::vector<Mat4> ShapeOf(const SceneObject& view) {
    // Only placement is recorded, so a change of colour alone does not count as a change of shape.
    std::vector<Mat4> shape;
    for (const Renderer* renderer : view.GetComponentsInChildren<Renderer>())
        shape.push_back(renderer->GetTransform().WorldMatrix());
    return shape;
}

TEST_F(CellLooks, EveryKindHasATemplateAndEveryTemplateHasAViewForEachOfItsRules) {
    const std::vector<std::string> names = Resources::List("Prefabs/Cells");
    for (int type = 0; type < static_cast<int>(eType::COUNT); ++type)
        EXPECT_THAT(names, testing::Contains(fmt::format("Default/{}", 1 << type)));
    for (const std::string& name : names) {
        // atoi stops at the first character that is no digit, so a name with a flavour, such as
        // "8208_2", yields 8208.
        const int mask = std::atoi(name.substr(name.find('/') + 1).c_str());
        const std::vector<eType> types = PrefabManager::GetPropertyList(mask).value();
        for (const eType type : types)
            EXPECT_TRUE(ViewNamed(name).GetProperty(type)) << name << " lacks " << EnumName(type);
    }
}

TEST_F(CellLooks, WhatCanBeSwitchedChangesItsShape) {
    using enum eType;
    for (const eType type : {Spikes, SwitchHold, Exit, SwitchOneUse, Electric, TwoWayTeleport, SwitchToggle,
                             OneWayTeleporter, OneWayTeleporterExit, Door}) {
        PropertyDisplayLinker& view = ViewNamed(fmt::format("Default/{}", MaskOf(type)));
        // Each shape is taken a second after the last change, which gives the animation into that
        // state time to run.
        RunSeconds(1);
        const std::vector<Mat4> off = ShapeOf(view.GetObject());
        view.GetProperty(type)->Activate();
        RunSeconds(1);
        EXPECT_TRUE(ShapeOf(view.GetObject()) != off) << EnumName(type);
    }
}

}  // namespace
