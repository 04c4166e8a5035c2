#pragma once

#include <functional>
#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class BtnArcadeMode;
class Button;
class RewardItemData;
class RewardList;
class Template;
class UiRect;

/// The conversations that introduce the menu's buttons, each once in a save. Outside the menu nothing happens.
class MenuTutorials final : public Component {
public:
    static inline Ref<MenuTutorials> sInstance;

    // Whether it was shown.
    static bool TriggerArcadeTuto();
    static bool TriggerMapTuto();

    /// The map's tutorial if there is a map piece among the rewards; otherwise empty.
    static std::function<void()> GetTutoForRewardList(const RewardList* rewards);

    /// Sends a map piece flying from `startPos`, in screen pixels, to the map button. The reward is told if it flies.
    static void SetUIDestinationForItem(RewardItemData* item, SceneObject* canvasParent, Vec3 startPos);

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }

private:
    static bool Introduce(Button* button, std::string_view dialogId);
    void TEST_ArcadeTuto() { TriggerArcadeTuto(); }

    Ref<Button> mMapButton;
    Ref<Button> mArcadeButton;
    Ref<BtnArcadeMode> mArcadeButtonScript;
    std::shared_ptr<Template> mMoveToUiPrefab;
    Ref<UiRect> mMapButtonPos;
};
