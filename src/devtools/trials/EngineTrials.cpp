/*
 * Holds small experiments, each a component that works without the others and shares no state with
 * them. Some act once at their start, some in each frame, and some only when one of the operations
 * they describe is called. The helpers at the top serve the camera trial, which needs to know what
 * is in view, and the two XML readers, which differ only in how they hand the text to the parser.
 */
#include "devtools/trials/EngineTrials.h"

#include <sstream>

#include <pugixml.hpp>

#include "core/GameManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/views/PrefabManager.h"

REGISTER_COMPONENT(qel_blocs_builder);
REGISTER_COMPONENT(qel_framerate);
REGISTER_COMPONENT(dantore_cam_zoom);
REGISTER_COMPONENT(dantore_instantiate_ui_elements);
REGISTER_COMPONENT(dantore_resource_load_perf);
REGISTER_COMPONENT(dantore_test_xml);

namespace {

constexpr int SAVER_FRAME_RATE = 36;
constexpr int FULL_FRAME_RATE = 66;

constexpr int ZOOM_PASSES = 10;
constexpr float FARTHEST_ZOOM = -50;
constexpr float NEAREST_ZOOM = -5;
constexpr Vec3 FALLBACK_ZOOM{0, 0, -30};

// The viewport runs from 0 to 1 both ways, and a depth above 0 lies in front of the camera. A
// point exactly on the edge counts as out of view.
bool IsInView(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.WorldToViewport(point);
    return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0;
}

// A file that cannot be loaded gives an empty text, and so in the end an empty map.
std::string TextsFileOf(const std::string& isoCode) {
    return Resources::LoadText(dantore_test_xml::PATH + isoCode + "/" + dantore_test_xml::STRINGS_FILE_NAME)
        .value_or("");
}

std::map<std::string, std::string> TextsIn(const pugi::xml_document& document) {
    std::map<std::string, std::string> texts;
    // Of two strings with the same name the later one found stays. One without a name is stored
    // under an empty key.
    for (const pugi::xpath_node& found : document.select_nodes("/resources/string"))
        texts[found.node().attribute("name").value()] = found.node().text().get();
    return texts;
}

}  // namespace

void qel_blocs_builder::Describe(Fields& fields) {
    FIELD(mCell);
    FIELD(mXcount);
    FIELD(mZcount);
    FIELD(mY);
}

// Whole-number halves centre the grid on zero: five columns run from -2 to 2, four from -2 to 1.
// Without a cell the loop does not run at all.
void qel_blocs_builder::OnStart() {
    for (int i = 0; mCell && i < mXcount; ++i)
        for (int j = 0; j < mZcount; ++j)
            if (const SceneObject* block = mCell->Instantiate(&GetObject()))
                block->GetTransform().SetPosition(Int3(i - mXcount / 2, mY, j - mZcount / 2));
}

void qel_framerate::OnStart() {
    // Without a GameManager the full rate is used, as if the setting were off.
    Screen::SetTargetFrameRate(GameManager::sInstance && GameManager::sInstance->m30fps ? SAVER_FRAME_RATE
                                                                                        : FULL_FRAME_RATE);
}

// Searches in each frame for the nearest place from which the whole level is seen. A cell out of
// view moves the camera back by a step, and a pass that finds none moves it forward by one. The
// step halves from 1 down to 1/512, so the moves grow ever finer.
void dantore_cam_zoom::OnFrame() {
    const auto level = LevelManager::ReadyLevel();
    const Camera* camera = Camera::Main();
    if (!level || !camera)
        return;
    Transform& eye = camera->GetTransform();
    const auto advance = [&](float distance) { eye.SetLocalPosition(eye.LocalPosition() + WORLD_FORWARD * distance); };

    float step = 1;
    for (int pass = 0; pass < ZOOM_PASSES; ++pass, step /= 2) {
        bool sawAll = true;
        // The camera moves during the walk, so later cells are judged from its new place. At a
        // step of 0.5, three cells found out of view in one pass move it back by 1.5 in all.
        level->ForEachCell([&](const Cell& cell) {
            if (!IsInView(*camera, cell.GetTransform().Position())) {
                advance(-step);
                sawAll = false;
            }
        });
        if (sawAll)
            advance(step);
    }
    // Catches a search that runs away. A level with no cells, for one, counts as wholly seen and
    // would draw the camera forward in every frame.
    if (const float zoom = eye.LocalPosition().z; zoom < FARTHEST_ZOOM || zoom > NEAREST_ZOOM)
        eye.SetLocalPosition(FALLBACK_ZOOM);
}

void dantore_instantiate_ui_elements::Describe(Fields& fields) {
    FIELD(mParent);
    FIELD(mItemToInstantiate);
    FIELD(mInstancesCount);
    OPERATION(InstantiateStuff);
    OPERATION(ClearInstances);
}

void dantore_instantiate_ui_elements::InstantiateStuff() const {
    for (int count = 0; mItemToInstantiate && count < mInstancesCount; ++count)
        mItemToInstantiate->Instantiate(mParent);
}

// Destroys every child of the parent, also those that InstantiateStuff did not make, so the parent
// should hold nothing that has to stay.
void dantore_instantiate_ui_elements::ClearInstances() const {
    if (mParent)
        for (const auto& child : mParent->Children())
            child->Destroy();
}

// Asks for each prefab in a frame of its own, at counts 50, 55, 60 and 65, so that the cost of one
// load is not mixed with another's. After that it only counts. The pairs hold pointers, which
// spares copying the names in each frame.
void dantore_resource_load_perf::OnFrame() {
    ++mFrame;
    for (const auto& [frame, name] :
         {std::pair{50, &mRootItemName1}, {55, &mRootItemName2}, {60, &mDeepItemName1}, {65, &mDeepItemName2}})
        if (frame == mFrame)
            PrefabManager::GetPrefab(*name, nullptr);
}

void dantore_test_xml::Describe(Fields& fields) {
    OPERATION_WITH(std::string, LoadStringReader);
    OPERATION_WITH(std::string, LoadDirectString);
}

std::map<std::string, std::string> dantore_test_xml::LoadStringReader(const std::string& isoCode) {
    std::istringstream reader(TextsFileOf(isoCode));
    pugi::xml_document document;
    document.load(reader);
    return TextsIn(document);
}

std::map<std::string, std::string> dantore_test_xml::LoadDirectString(const std::string& isoCode) {
    pugi::xml_document document;
    // The loaded text lives only to the end of this statement, which is enough because pugixml
    // parses its own copy.
    document.load_string(TextsFileOf(isoCode).c_str());
    return TextsIn(document);
}
