#pragma once

#include <string>
#include <vector>

#include "level/flow/LevelManager.h"

class UiRect;

/// One icon of the key row.
class LevelKeyUIItem : public Component {
public:
    void Appear(float delay);  ///< Seconds; 0 is at once.
    void Catched();

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void Play(std::string_view state, float from = 0);
    void PlayEffect(const std::string& fxName);  // For its animations, which cannot reach the scene's effects.
    Routine AppearAfter(float delay);

    bool mCaught = false;
};

/// The HUD's row of keys: an icon for each that the level needs, lit as the pickups arrive. It shrinks around a few;
/// more than its first width holds overlap.
class LevelKeyListUI : public Component, public LevelManager::IOnLevelLoadedListener {
public:
    static inline Ref<LevelKeyListUI> sInstance;

    void ResetKeycount();  ///< A try begins.
    void UpdateList();     ///< One key has arrived.

    void OnLevelLoaded(Level&, bool) override { ResetKeycount(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void RemoveIcons();
    void FitIcons();

    float mAppearDelay = 0.1f;  // Seconds from one icon to the next.

    std::vector<Ref<LevelKeyUIItem>> mKeyList;
    Ref<UiRect> mThisRectTrans;
    float mFullWidth = 0;
    int mKeyNeeded = 0;
    int mKeyCollected = 0;
};
