#pragma once

#include "engine/scene/Component.h"

class Text;

/// The scenery picker: a button for each folder of templates, and one for each template of the chosen folder.
class EditorEnviroPanel : public Component {
public:
    static inline Ref<EditorEnviroPanel> sInstance;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void SetFolder(const std::string& name);

private:
    Ref<SceneObject> mContentParent;
    Ref<SceneObject> mFolderBtnParent;
    std::optional<std::string> mCurrentFolder;
    std::vector<std::string> mEnviroFilesNames;  // with the sub-folder they lie in, if any
    std::vector<std::string> mEnviroFoldersNames;
};

class EditorEnviroFolderBtn : public Component {
public:
    void Describe(Fields& fields) override;

    void SetFolderName(const std::string& name);
    void GoToFolder() const;

private:
    Ref<Text> mBtnText;
    std::string mFolderName;
};

class EditorEnviroBtn : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPrefabName(const std::string& name, const std::string& folder);
    void GenerateItem() const;

private:
    Ref<Text> mBtnText;
    std::string mPrefabName;
};
