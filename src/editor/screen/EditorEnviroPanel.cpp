/*
 * Fills the scenery picker and places what is picked. On creation the panel makes a button for
 * each scenery folder. Clicking one calls SetFolder, which replaces the item buttons with those of
 * that folder. An item button holds the path of its template relative to the scenery folder and
 * passes it to the map.
 */
#include "editor/screen/EditorEnviroPanel.h"

#include "editor/Editing.h"
#include "editor/map/EditorMap.h"
#include "engine/assets/AssetFolder.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Text.h"
#include "level/views/PrefabManager.h"

REGISTER_COMPONENT(EditorEnviroPanel);
REGISTER_COMPONENT(EditorEnviroFolderBtn);
REGISTER_COMPONENT(EditorEnviroBtn);

namespace {

const std::string SCENERY_FOLDER = "Resources/Prefabs/Environment/";

// Answers null if the prefab cannot be made or lacks the wanted component, so callers check before
// they use it.
template <class T>
T* MakeButton(const char* prefab, const std::string& name, SceneObject* list) {
    SceneObject* button = PrefabManager::GetPrefab(prefab, list);
    if (!button)
        return nullptr;
    button->SetName(name);
    return button->GetComponent<T>();
}

}  // namespace

void EditorEnviroPanel::Describe(Fields& fields) {
    FIELD(mContentParent);
    FIELD(mFolderBtnParent);
}

void EditorEnviroPanel::OnCreate() {
    sInstance = this;
    // Clears whatever the list already holds before it is filled. The item list is left alone
    // until a folder is chosen.
    Editing::DiscardChildren(mFolderBtnParent);
    mEnviroFoldersNames = AssetFolder::ListFolders(SCENERY_FOLDER);
    for (const std::string& folder : mEnviroFoldersNames)
        if (auto* button = MakeButton<EditorEnviroFolderBtn>("UI/EditorEnviroBtnFolder", folder, mFolderBtnParent))
            button->SetFolderName(folder);
}

void EditorEnviroPanel::SetFolder(const std::string& name) {
    mCurrentFolder = name;
    // The old buttons go first, so the list holds the items of one folder at a time.
    Editing::DiscardChildren(mContentParent);
    mEnviroFilesNames = AssetFolder::ListNames(SCENERY_FOLDER + name, ".json");
    for (const std::string& item : mEnviroFilesNames)
        if (auto* button = MakeButton<EditorEnviroBtn>("UI/EditorEnviroBtn", item, mContentParent))
            button->SetPrefabName(item, name);
}

void EditorEnviroFolderBtn::Describe(Fields& fields) {
    FIELD(mBtnText);
    OPERATION(GoToFolder);
}

void EditorEnviroFolderBtn::SetFolderName(const std::string& name) {
    mFolderName = name;
    if (mBtnText)
        mBtnText->SetText(name);
}

void EditorEnviroFolderBtn::GoToFolder() const {
    if (EditorEnviroPanel::sInstance)
        EditorEnviroPanel::sInstance->SetFolder(mFolderName);
}

void EditorEnviroBtn::Describe(Fields& fields) {
    FIELD(mBtnText);
    OPERATION(GenerateItem);
}

void EditorEnviroBtn::SetPrefabName(const std::string& name, const std::string& folder) {
    // The path keeps the folder while the label shows the name alone: "Pine" in "Trees" is stored
    // as "Trees/Pine".
    mPrefabName = folder + "/" + name;
    if (mBtnText)
        mBtnText->SetText(name);
}

void EditorEnviroBtn::GenerateItem() const {
    if (EditorMap::sInstance)
        EditorMap::sInstance->AddEnviroItem(mPrefabName);
}
