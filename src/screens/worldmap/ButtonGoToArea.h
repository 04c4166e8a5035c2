#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

/// One area's piece of the world map.
class ButtonGoToArea : public Component {
public:
    void RefreshVisuals();
    /// Reveals the piece after `delay` seconds, which start when it is active.
    void TriggerFirstTimeAppear(float delay);

    bool IsWaitingInSave() const;  ///< For its reveal.
    bool IsNew() const;            ///< Unlocked and never visited.

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEnable() override;

private:
    Routine AppearLater(float delay);

    std::string mAreaId;
    std::vector<Ref<Button>> mBtns;
    Ref<Image> mImage;
    Ref<Image> mLock;
    Ref<SceneObject> mLockDisplay;
    Ref<Text> mPercentText;
    Ref<SceneObject> mUnvisitedAreaDisplay;
    Ref<SceneObject> mCurrentLocationDisplay;

    bool mWaitingForFirstDisplay = false;
    float mFirstTimeShowDelay = 0;
};
