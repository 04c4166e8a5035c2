/*
 * Checks the gem, energy and power counters, together with the flying reward and the medal that
 * appear beside them. The tests change the saved data, let frames pass and read what the widgets
 * show, because the gem count trails behind the saved amount. The fixture starts each test with
 * 100 gems, already counted to the end.
 */
#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "support/DialogTest.h"
#include "ui/counters/ItemMoveToUIPos.h"
#include "ui/counters/UIResourcesValueManager.h"
#include "ui/dialogs/DialogMedalAnim.h"
#include "ui/dialogs/Dialogs.h"

namespace {

class Counters : public DialogTest {
protected:
    Counters() { SetGems(100); }

    void SetGems(int amount) {
        // The save takes a change, not a total, so the difference is passed. The wait then lets
        // the shown number catch up, since a test that began in mid-count would read the wrong
        // start.
        Save().ModifyCurrencyAmount(amount - Save().GetUserCurrencyAmount(), false, false);
        mGame.Wait(8);
    }

    static SceneObject& Add(const std::string& name) {
        return *Resources::Load<Template>("Prefabs/UI/" + name)->Instantiate(&Manager().GetObject());
    }

    static int ShownGems() { return UIResourcesValueManager::sInstance->CurrencyAmount(); }
};

TEST_F(Counters, TheGemsCountDownInEverSmallerSteps) {
    const Text& text = *Add("GemCounter").GetComponentInChildren<Text>();
    Save().ModifyCurrencyAmount(-70, false, false);
    Names seen{text.GetText()};
    // The text is looked at once per frame and kept when it differs from the last one, which gives
    // the steps without their timing.
    for (int frame = 0; frame < 5 * TestGame::FRAME_RATE; ++frame, mGame.Frames()) {
        if (text.GetText() != seen.back())
            seen.push_back(text.GetText());
    }
    // The step follows from what is left to count: 10 while more than 50 is missing, 5 while more
    // than 10 is missing, then 1. From 80 to 30 there are 50 left, so the next value is 75; from
    // 40 there are 10 left, so it is 39.
    EXPECT_EQ(fmt::to_string(fmt::join(seen, " ")), "100 90 80 75 70 65 60 55 50 45 40 39 38 37 36 35 34 33 32 31 30");
    // The edge of the largest step: with 501 missing it is 100, with 500 it is 20.
    EXPECT_EQ(UIResourcesValueManager::UpdateValue(0, 501), 100);
    EXPECT_EQ(UIResourcesValueManager::UpdateValue(0, 500), 20);
}

TEST_F(Counters, ARewardFromALevelCountsUpOnTheMapButAPaymentDoesNot) {
    // An empty map will do, as only the counter is looked at there.
    mGame.WriteAsset("Scenes/Map.json", R"({"children": {}})");
    Scenes::SetOrder({"LoadingScene", "Map", "Levels"});
    // Both rounds add 5 and the second builds on the first. The reward makes 105, yet the map
    // still shows 100 on arrival and counts up from there. The payment makes 110, which is shown
    // at once.
    for (const auto& [isFromReward, onArrival] : {std::pair(true, 100), std::pair(false, 110)}) {
        mGame.LoadScene("Levels");
        Save().mCurrencyAmount += 5;
        UIResourcesValueManager::AskForValuesUpdate(isFromReward);
        mGame.Wait(2);
        mGame.LoadScene("Map");
        EXPECT_EQ(ShownGems(), onArrival);
        mGame.Wait(2);
        EXPECT_EQ(ShownGems(), Save().GetUserCurrencyAmount());
    }
}

TEST_F(Counters, TheEnergyTimerAndTheRefillShowOnlyWhileEnergyIsMissing) {
    SceneObject& counter = Add("EnergyCounter");
    const Text& timer = *counter.Find("Timer")->GetComponent<Text>();
    Manager().ShowEnergyRefillDialog();
    mGame.Frames();
    EXPECT_FALSE(timer.GetObject().IsActive());
    // With full energy the request for a refill opens no dialog.
    EXPECT_EQ(Shown(), Names());

    Save().DecreaseEnergyValue();
    // 1137 seconds have passed and 1:03 is 63 seconds, so together they make the 1200 seconds that
    // one unit of energy takes.
    Save().SetEnergyConsumedTime(GameManager::GetCurrentUTCTimeStampInSeconds() - 1137);
    mGame.Frames();
    EXPECT_TRUE(timer.GetObject().IsActive());
    EXPECT_EQ(timer.GetText(), "1:03");
    EXPECT_EQ(counter.GetComponentInChildren<Text>()->GetText(), "4");
}

TEST_F(Counters, ARefillIsPaidOnceAndOnlyWithEnoughGems) {
    Save().DecreaseEnergyValue();
    // One gem short of the price, which is 70, as the drop from 150 to 80 below shows.
    SetGems(69);
    Manager().ShowEnergyRefillDialog();
    Settle();
    const Vec2 refill = mGame.PointOf("Panel/Refill");
    mGame.Click(refill);
    EXPECT_THAT(Shown(), testing::Contains("RefillEnergyDialog"));
    // The refused click may have opened something above the refill dialog, so close down to that
    // one and the stored point can be clicked again.
    while (Shown().size() > 1)
        mGame.Press(Key::Escape);

    SetGems(150);
    mGame.Click(refill);
    // Energy is missing again by the second click, so a full store is not what prevents a second
    // payment. The dialog itself has to ignore the click.
    Save().DecreaseEnergyValue();
    mGame.Click(refill);
    EXPECT_EQ(Save().GetUserCurrencyAmount(), 80);
    EXPECT_EQ(Shown(), Names());
}

TEST_F(Counters, ThePowerCounterFollowsTheInventory) {
    GameItemManager& items = *GameItemManager::sInstance;
    // Brings the inventory to zero whatever it held at the start.
    items.ModifyPowerResourceCount(-items.GetPowerResourceCount(), false);
    const Text& text = *Add("PowerCounter").GetComponentInChildren<Text>();
    EXPECT_EQ(text.GetText(), "x0");
    items.ModifyPowerResourceCount(3, false);
    mGame.Frames();
    EXPECT_EQ(text.GetText(), "x3");
}

TEST_F(Counters, AFlyingRewardLandsWithAnyEasingThenSetsTheCounterGoing) {
    for (const std::string ease : {"EaseInOutCubic", "EaseOutExpo", "EaseOutBack"}) {
        SCOPED_TRACE(ease);
        // Each easing gets a small prefab of its own that inherits the reward and changes one
        // field. EaseOutBack overshoots its target before it settles, so landing cannot be taken
        // for granted.
        mGame.WriteAsset("Resources/Prefabs/UI/" + ease + ".json", R"({"base": "Prefabs/UI/FlyingReward",
            "components": {"ItemMoveToUIPos": {"mEaseMethod": ")" + ease +
                                                                       R"("}}})");
        const Ref<ItemMoveToUIPos> reward = Add(ease).GetComponent<ItemMoveToUIPos>();
        const int before = ShownGems();
        Save().ModifyCurrencyAmount(3, false, true);
        reward->MoveTo({500, 900, 0});
        mGame.Wait(0.2);
        // The gems are already saved but the counter has to hold still until the reward has
        // landed.
        EXPECT_EQ(ShownGems(), before);
        ASSERT_TRUE(mGame.WaitUntil(
            [&] {
                return glm::distance(reward->GetTransform().Position(), {500, 900, 0}) < 0.01f;
            },
            0.6));
        mGame.Wait(1);
        // The reference turns false once the reward object has been destroyed, so the test holds
        // no dangling pointer.
        EXPECT_FALSE(reward);
        EXPECT_EQ(ShownGems(), before + 3);
    }
}

TEST_F(Counters, AMedalWaitsAsItsGreyTwinAndIsStampedInColour) {
    SceneObject& object = Add("Medal");
    DialogMedalAnim& medal = *object.GetComponent<DialogMedalAnim>();
    medal.Reset();
    // Show is given the coloured sprite and has to find the grey one for the same medal by itself.
    medal.Show(GameManager::GetMedalSprite(MedalType::eTimer, true));
    EXPECT_EQ(object.Find("Empty")->GetComponent<Image>()->GetSprite(),
              GameManager::GetMedalSprite(MedalType::eTimer, false));
    EXPECT_FALSE(object.Find("Won")->IsActive());
    medal.Play();
    Settle();
    EXPECT_TRUE(object.Find("Won")->IsActiveInScene() && object.Find("Rays")->IsActiveInScene());
}

}  // namespace
