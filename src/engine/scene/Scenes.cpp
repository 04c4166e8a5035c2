/*
 * Keeps at most one load pending and takes it through three steps: read the file, build its
 * objects apart from the running scene, swap them in. `Load` and `LoadAsync` merely record the
 * request; `ContinueLoad` does the work, either all in one call or one step per call. The old
 * scene is cleared in the last step, so a `DataError` while reading or building leaves it
 * untouched.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/assets/AssetFolder.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Template.h"
#include "platform/Log.h"

namespace Scenes {
namespace {

constexpr std::string_view FOLDER = "Scenes";

struct PendingLoad {
    static constexpr int STEPS = 3;

    std::string name;
    bool spreadOverFrames = false;
    int stepsDone = 0;
    std::unique_ptr<Template> file;
    std::unique_ptr<SceneObject> objects;
};

std::vector<std::string> sOrder;
std::string sActiveName;
std::unique_ptr<PendingLoad> sPending;

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}.json", FOLDER, name);
}

std::unique_ptr<Template> ReadFile(std::string_view name) {
    const DataValue data = AssetFolder::ReadJson(PathOf(name));
    auto file = std::make_unique<Template>();
    file->Read(data);
    // The first piece is the transform that every object has, so a count of 1 means that the file
    // gives the top no components.
    if (file->GetBlueprint().components.size() > 1)
        data.Fail("a scene has only children; components belong on them");
    return file;
}

bool Request(std::string_view name, bool spreadOverFrames) {
    if (!Exists(name)) {
        Log::Error("There is no scene \"{}\"", name);
        return false;
    }
    // Drops a load already under way, whatever steps it had done. The name was checked first, so
    // an unknown one does not cancel that load.
    sPending = std::make_unique<PendingLoad>(std::string(name), spreadOverFrames);
    return true;
}

bool Request(int index, bool spreadOverFrames) {
    if (index < 0 || index >= std::ssize(sOrder)) {
        Log::Error("There is no scene with index {}", index);
        return false;
    }
    return Request(sOrder[index], spreadOverFrames);
}

// Takes the load out of `sPending` first, so a callback that asks for another scene here starts a
// fresh load, which waits for the next `ContinueLoad`. The name is exchanged before the objects
// are added because their `OnCreate` may ask for it.
void SwapIn(std::unique_ptr<PendingLoad> load) {
    SceneGraph::Get().ClearScene();
    const std::string previous = std::exchange(sActiveName, load->name);
    SceneGraph::Get().AddScene(std::move(load->objects));
    Changed().Send(previous, load->name);
}

/// Answers whether this load has more to do.
bool TakeStep() {
    switch (sPending->stepsDone++) {
        case 0: sPending->file = ReadFile(sPending->name); return true;
        case 1: sPending->objects = sPending->file->Build(); return true;
        default: SwapIn(std::move(sPending)); return false;
    }
}

}  // namespace

void SetOrder(std::vector<std::string> names) {
    sOrder = std::move(names);
}

bool Load(std::string_view name) {
    return Request(name, false);
}

bool Load(int index) {
    return Request(index, false);
}

bool LoadAsync(std::string_view name) {
    return Request(name, true);
}

bool LoadAsync(int index) {
    return Request(index, true);
}

bool IsLoading() {
    return sPending != nullptr;
}

float LoadProgress() {
    // 1/3 once the file is read, 2/3 once the objects are built; the swap empties `sPending`,
    // which gives 1.
    return sPending ? static_cast<float>(sPending->stepsDone) / PendingLoad::STEPS : 1;
}

const std::string& ActiveName() {
    return sActiveName;
}

int ActiveIndex() {
    const auto found = std::ranges::find(sOrder, sActiveName);
    return found == sOrder.end() ? -1 : found - sOrder.begin();
}

bool Exists(std::string_view name) {
    return AssetFolder::Locate(PathOf(name)).has_value();
}

std::vector<std::string> Names() {
    return AssetFolder::ListNames(FOLDER, ".json");
}

Event<const std::string&, const std::string&>& Changed() {
    static Event<const std::string&, const std::string&> event;
    return event;
}

SceneObject* Find(std::string_view path) {
    return SceneGraph::Get().Root().Find(path);
}

std::unique_ptr<SceneObject> Build(std::string_view name) {
    return ReadFile(name)->Build();
}

void ContinueLoad() {
    if (!sPending)
        return;
    try {
        // `TakeStep` must come first: after the swap it answers false, and `sPending`, by then
        // normally null, is not looked at.
        while (TakeStep() && !sPending->spreadOverFrames) {
        }
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        sPending.reset();
    }
}

void Unload() {
    // Destroying comes before the reset, so a load requested meanwhile is dropped too.
    SceneGraph::Get().DestroyEverything();
    sPending.reset();
    sActiveName.clear();
}

}  // namespace Scenes
