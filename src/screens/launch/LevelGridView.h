#pragma once

#include <memory>
#include <vector>

#include "core/userdata/UserDataFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// Levels and regions as plain lists. The menu shows the map instead, and opens none of these.

class Image;
class ScrollView;
class Template;
class Text;
class UiRect;
struct LevelDefData;
struct RegionDefData;

/// One level's cell in a `LevelGridView`, with a `Button` beside it.
class LevelDisplayUI : public Component {
public:
    void Show(const LevelDefData& level);
    void Describe(Fields& fields) override;

private:
    Ref<Text> mNumber;
    Ref<Image> mMedal_AllCollectibles;
    Ref<Image> mMedal_TimeAttack;
    Ref<SceneObject> mLockDisplay;
};

/// A scrolling grid of the levels of one region.
class LevelGridView : public Component {
public:
    void SetData(const RegionDefData& region);
    void Mesure();  ///< Lays the cells out in as many columns as fit.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;

private:
    std::shared_ptr<Template> mLevelUiPrefab;
    Ref<UiRect> mContainerLevels;
    Ref<ScrollView> mScrollView;
    float mMarginLeft = 0;
    float mMarginRight = 0;
    float mScrollBarWidth = 0;

    std::vector<Ref<UiRect>> mCells;
    float mMeasuredWidth = 0;
};

/// A region's card.
class RegionDisplayUI : public Component {
public:
    bool SetWorld(const RegionDefData& data, const RegionDefData* previousWorld);  ///< Whether it can be entered.
    void Describe(Fields& fields) override;

private:
    Ref<Text> mName;
    Ref<Image> mImage;
    Ref<SceneObject> mLockedPanel;
    Ref<Text> mMedalsNeeded;
    Ref<SceneObject> mUnlockedPanel;
    Ref<Text> mMedalsCollected;
};
