#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class SpriteColorController;
class Template;

/// A way through a level, cell by cell.
struct LevelHelperData {
    bool HasData() const { return !mCells.empty(); }
    void Describe(Fields& fields);

    std::string mLevelId;  ///< The region's folder, a slash and the level's file name.
    std::vector<Int3> mCells;
    int mStartAtTryOverride = -1;  ///< From 1 up, a try from which it shows even before the usual one.
};

/// Points at one cell of a path at a time, and moves on when the player gets there. It walks a designer's path for a
/// player who keeps failing, and the best run for a hint.
class LevelHelperManager : public Component {
public:
    static inline Ref<LevelHelperManager> sInstance;

    // These three do nothing in an arcade run.
    static void StaticStartIfNeeded(const std::string& levelId, int tryCount);  ///< A try begins.
    static void StaticUpdatePointerPos();                                       ///< A character has entered a cell.
    static void StaticHidePointer();                                            ///< The player has set off.

    static void StartLevelHelperAsHint(const LevelHelperData& recordedMoves);
    static void ClearLevelHelperAsHint();

    std::optional<Int3> MarkedCell() const;

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void SelectHelperData(const std::string& levelId);
    void StartIfneeded(const std::string& levelId, int tryCount);
    void Walk(LevelHelperData path);
    void UpdatePointerPos();
    void PreparePointer();
    void PointAtMarkedCell();
    void HidePointer(bool forceHide);

    int mStartAtTry = 3;
    std::vector<LevelHelperData> mData;
    Ref<SceneObject> mPointer;
    std::shared_ptr<Template> mPointerTemplate;  // Made into mPointer when first needed, if the scene has none.
    Vec3 mPointerOffsetFromCell{};
    float mFadeDuration = 0.3f;    // Seconds.
    float mFirstFadeDelay = 0.8f;  // Seconds before it shows over a path's first cell.

    Ref<SpriteColorController> mSPC;
    LevelHelperData mSelectedData;       // The designer's path for this level, if there is one.
    LevelHelperData mCurrentHelperData;  // The one being walked.
    int mPathIndex = -1;
    bool mIsHint = false;
};
