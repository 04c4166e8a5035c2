#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class CanvasGroup;
class GroupFader;

/// The overlay behind which scenes load. It lives for the whole run, and takes the game from "LoadingScene" to "Menu".
class SceneLoading : public Component {
public:
    static inline Ref<SceneLoading> sInstance;

    static void ShowLoading();
    static void HideLoading();

    void LoadAsync(std::string_view scene);
    void LoadAsync(int index);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;

private:
    Routine CoverUntilLoaded();

    Ref<GroupFader> mFader;
    Ref<CanvasGroup> mPicture;  ///< Shows only once the overlay is nearly opaque, so a quick load does not flash it.
    bool mIsShown = false;
};
