#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Component.h"

class Text;

/// In the level scene: photographs every level of the world into "LevelBatch" on the desktop, with a page to see them
/// all by.
class LevelScreenshotBatch : public Component {
public:
    static std::filesystem::path Folder();

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Routine DelayedLoadNext(float timeWaitBefore, float timeWaitAfter, bool firstLoad);
    bool LoadArea();
    void ShowNames() const;
    void CaptureScreen();
    void SaveHtml() const;

    Ref<Text> mLevelName;
    Ref<Text> mRegionName;
    Ref<Text> mId;

    std::string mVisualisatorStr = "<!DOCTYPE html><html><body><div style=\"white-space: nowrap;\">";
    std::string mVisualisatorStrClose = "</div></body></html>";
    std::string mPreviousRegionName;
    int mCurLevelId = 0;  // within its area
    int mCurAreaId = 0;
};
