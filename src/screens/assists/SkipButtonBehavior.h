#pragma once

#include "level/flow/LevelManager.h"

class Image;

/// Skips the level: for free if it was finished or skipped before, otherwise through the skip dialog. It rests for a
/// moment in each new level, so that one tap too many does not skip two. It hides where there is nothing to skip to.
class SkipButtonBehavior : public Component, public LevelManager::IOnLevelLoadedListener {
public:
    void SkipLevel();
    void StartDisabledDelay();  ///< Nothing while it rests already. The rest runs down only while the button shows.

    void OnLevelLoaded(Level&, bool) override { StartDisabledDelay(); }

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Image> mFillImage;
    float mFillDuration = 0.5f;  // Seconds of rest.

    bool mCanSkipLevel = true;
    float mTimer = 0;
};
