#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

class Template;

// Loads to put on the engine while a profiler runs.

/// A field of blocks around the origin.
class qel_blocs_builder : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    std::shared_ptr<Template> mCell;
    int mXcount = 1;
    int mZcount = 1;
    int mY = 0;
};

/// Asks for a little more than the game's frame rate.
class qel_framerate : public Component {
public:
    void OnStart() override;
};

/// Backs the main camera off until all of the level is in view.
class dantore_cam_zoom : public Component {
public:
    void OnFrame() override;
};

class dantore_instantiate_ui_elements : public Component {
public:
    void Describe(Fields& fields) override;

    void InstantiateStuff() const;
    void ClearInstances() const;

private:
    Ref<SceneObject> mParent;
    std::shared_ptr<Template> mItemToInstantiate;
    int mInstancesCount = 1000;
};

/// Loads two templates from the top folder and two from deep down, each in a frame of its own.
class dantore_resource_load_perf : public Component {
public:
    void OnFrame() override;

private:
    std::string mRootItemName1 = "test1";
    std::string mRootItemName2 = "test2";
    std::string mDeepItemName1 = "folder0/folder1/folder2/folder3/folder4/test1";
    std::string mDeepItemName2 = "folder0/folder1/folder2/folder3/folder4/test2";
    int mFrame = 0;
};

/// Two ways to parse a language's texts. Each answers what it read.
class dantore_test_xml : public Component {
public:
    static constexpr const char* PATH = "Values/values-";
    static constexpr const char* STRINGS_FILE_NAME = "strings";

    static std::map<std::string, std::string> LoadStringReader(const std::string& isoCode);
    static std::map<std::string, std::string> LoadDirectString(const std::string& isoCode);

    void Describe(Fields& fields) override;
};
