/*
 * Plays tiny levels and follows the visual effects they set off, or starts effects by name through
 * the manager. Finished effects go back to a pool and are handed out again, so the tests compare
 * object identity and count copies to see whether one was reused or made anew. Game time has to
 * pass between steps, because a copy becomes free only when its effect has ended.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/WorldText.h"
#include "presentation/effects/BriefVFX.h"
#include "presentation/effects/CollectibleVFX.h"
#include "presentation/effects/VFXManager.h"
#include "support/LevelPlay.h"
#include "ui/localization/LocalizationManager.h"

namespace {

using Effects = LevelPlay;

template <class Effect>
size_t CopiesOf() {
    // The search takes in everything, so copies resting in the pool are counted as well as playing
    // ones.
    return Scenes::FindAll<Effect>(SceneObject::Search::All).size();
}

TEST_F(Effects, APickupFliesBeforeTheCameraAndMakesWayForTheNext) {
    Play({"S * k k E"});
    Moves("r");
    const Ref<CollectibleVFX> star = Scenes::FindFirst<CollectibleStarVFX>();
    ASSERT_TRUE(star);
    // This move takes the first key while the star is still flying, which is what makes the star
    // give way.
    Moves("r");
    EXPECT_TRUE(star->HasStarted()) << "it finishes its flight";
    mGame.Wait(0.35);
    EXPECT_FALSE(star->HasStarted()) << "but does not hold";
    // Half of the viewport's width is the middle of the picture.
    EXPECT_NEAR(Camera::Main()->WorldToViewport(star->GetTransform().Position()).x, 0.5f, 1e-3f);

    // Gives the first key's effect time to end, so that its copy is free for the second key.
    mGame.Wait(2);
    EXPECT_FALSE(star->GetObject().IsActive());
    Moves("r");
    EXPECT_EQ(CopiesOf<CollectibleKeyVFX>(), 1u) << "the second key takes the first one's copy";
}

TEST_F(Effects, PoolsSkipCopiesThatWentWithTheirSceneAndHoldEachOnce) {
    Play({"S X+!"});
    // Playing again replaces the scene, and copies pooled for the first one go with it. The pool
    // must not hand those out.
    Play({"S X+!"});
    Moves("r");
    mGame.Wait(0.6);
    auto* bubbles = Scenes::FindFirst<SpikeDeathBubblesVFX>();
    ASSERT_TRUE(bubbles);
    bubbles->ForceEnd();
    // Ending twice must pool the copy once. Pooled twice, it would be returned by both of the
    // calls below.
    bubbles->ForceEnd();
    EXPECT_EQ(VFXManager::PlayVFX("SpikeDeathBubbles", {}), bubbles);
    EXPECT_NE(VFXManager::PlayVFX("SpikeDeathBubbles", {}), bubbles);
    EXPECT_EQ(CopiesOf<SpikeDeathBubblesVFX>(), 2u);
    EXPECT_EQ(VFXManager::PlayVFX("Nothing", {}), nullptr);
}

TEST_F(Effects, AScorePopUpRatesTheTimeTaken) {
    Play({"S 0"});
    // The faces of the letters, as the pop-up's file sets them.
    const Color gold = *Color::Parse("#ffe066"), pink = *Color::Parse("#ffc2d1"), mint = *Color::Parse("#b8f5cf"),
                sky = *Color::Parse("#e3f1ff");
    // The limits lie between these ratios, and 1.1 itself already counts as "great". An infinite
    // ratio still gets the lowest rating.
    const struct {
        float ratio, scale;
        const char* word;
        Color face;
    } cases[] = {{1.0f, 1.2f, "arcade_score_perfect", gold},
                 {1.1f, 1.1f, "arcade_score_great", pink},
                 {1.4f, 1.0f, "arcade_score_good", mint},
                 {2.5f, 0.9f, "arcade_score_ok", sky},
                 {INFINITY, 0.9f, "arcade_score_ok", sky}};
    for (const auto& [ratio, scale, word, face] : cases) {
        auto& popUp = dynamic_cast<ScoreAddVFX&>(*VFXManager::PlayVFX("ScoreAdd", {}));
        popUp.SetText("+120");
        popUp.SetScoreThemeFromRatio(ratio);
        const std::vector<WorldText*> texts = popUp.GetObject().GetComponentsInChildren<WorldText>();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->GetText(), LocalizationManager::GetString(word)) << ratio;
        EXPECT_EQ(texts[0]->Paint().color, face) << ratio;
        // The same copy serves every round, so scale, face and sparkles must be set afresh for
        // each rating and not linger from the last.
        EXPECT_EQ(popUp.GetObject().Find("Rise/Sized")->GetTransform().LocalScale().x, scale) << ratio;
        EXPECT_EQ(popUp.GetObject().Find("Rise/Sparkles")->IsActive(), ratio < 1.1f) << ratio;
        // Lets the pop-up end and return to the pool; otherwise the next round would need a second
        // copy and the final count would not be 1.
        mGame.Wait(1.3);
    }
    EXPECT_EQ(CopiesOf<ScoreAddVFX>(), 1u);
}

}  // namespace
