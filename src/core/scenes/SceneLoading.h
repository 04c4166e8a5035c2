#pragma once

#include <string_view>

#include "engine/scene/Component.h"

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

private:
    Routine CoverUntilLoaded();

    Ref<GroupFader> mFader;
};
