/*
 * Plays the tutorials and conversations through a whole game rather than through single widgets.
 * Scripts given to Do enter scenes, send input, wait and check which objects are active, while
 * direct calls start a lesson or ask for state that the scripts do not cover. The waits between
 * steps matter, because boxes take time to enter and leave.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "engine/widgets/graphics/Text.h"
#include "level/flow/LevelManager.h"
#include "platform/Platform.h"
#include "support/TestGame.h"
#include "support/drive/Commands.h"
#include "ui/tutorials/DialogSystemManager.h"
#include "ui/tutorials/MenuTutorials.h"
#include "ui/tutorials/TutorialController.h"

namespace {

class Tutorials : public testing::Test, public TestGame {
protected:
    void Do(const std::string& script) { Script(*this, script); }
    // The menu is entered again after the level is marked complete, so that it starts up with that
    // progress already in place.
    void OpenMap() { Do("scene Menu; complete Wood_Start off; scene Menu; wait 2"); }
    static bool TakesInput() { return LevelManager::instance()->TakesInput(); }
};

TEST_F(Tutorials, AFirstMoveEndsTheLessonAlsoOnTheKeyboard) {
    Do("enter Wood_Start 1");
    TutorialController::StartSkipperTutorial();
    Do("inactive HintTutorial; key Right; wait 1; expect moves 1; inactive MoveTutorial");
    EXPECT_TRUE(GameManager::HasCompletedTutorial());
    EXPECT_EQ(ThePlatform().settings.GetInt("TutorialCompleted"), 1);
}

TEST_F(Tutorials, AStuckPlayerIsHeldUntilTheHintButtonIsPressed) {
    OpenMap();
    Do("enter Wood_Meadow 1 S 0 0* E");
    // Each round checks before it respawns, so the lesson must stay away through two respawns and
    // appear only after the third.
    for (int tries = 1; tries < 4; ++tries)
        Do("inactive HintTutorial; swipe right 1; wait 0.5; tap Respawn; wait 3");
    Do("active HintTutorial");
    EXPECT_FALSE(TakesInput());
    EXPECT_THROW(Tap("OpenSettings"), std::runtime_error);
    Do("tap Game/Hint; wait 1; inactive HintTutorial; expect dialogs [\"HintLevelDialog\"]");
    EXPECT_TRUE(TakesInput());
}

TEST_F(Tutorials, NobodyIsHeldForAHiddenHintButton) {
    Do("enter Wood_Start 2; inactive Game/Hint");
    TutorialController::StartSkipperTutorial();
    EXPECT_TRUE(TakesInput());
}

TEST_F(Tutorials, AConversationTurnsPagesAndChangesSidesWithTheSpeaker) {
    // The conversation has to be written before ShowDialog asks for it by name.
    WriteAsset("Resources/Conversations/MapTuto.json", R"({"mSentences": [
        {"mCharacter": "Speakers/Lime", "mSentence": "1\n2\n3\n4\n5\n6\n7", "mHilightId": 3},
        {"mCharacter": "Speakers/Lime", "mSentence": "Same side"},
        {"mCharacter": "Speakers/Plum", "mSentence": "Other side"}]})");
    OpenMap();
    DialogSystemManager::sInstance->ShowDialog("MapTuto");
    Text& left = Find<Text>("LeftBox/Message");
    Do("click 0.1 0.6; wait 1");  // While it enters.
    EXPECT_EQ(left.Page(), 1);
    Do("click 0.1 0.6; click 0.1 0.6");
    // Seven lines make three pages of 3, 3 and 1. The click made during the entrance turned no
    // page, so two more clicks lead from page 1 to page 3, and the next one moves on to the second
    // sentence.
    EXPECT_EQ(left.Page(), 3);
    Do("click 0.1 0.6; wait 1; inactive RightBox");
    EXPECT_EQ(left.GetText(), "Same side");
    Do("click 0.1 0.6; wait 1; inactive LeftBox; active RightBox; click 0.1 0.6; wait 1; inactive RightBox");
    // This tap also shows that the finished conversation no longer covers the map.
    Do("tap WorldMap");

    DialogSystemManager::sInstance->ShowDialog("Nothing");
    EXPECT_THAT(Logged().Errors(), testing::ElementsAre("No dialog found for id Nothing"));
}

TEST_F(Tutorials, TheArcadeIsIntroducedOnceAndOnlyItsButtonLeadsOn) {
    EXPECT_FALSE(MenuTutorials::TriggerArcadeTuto());
    OpenMap();
    EXPECT_TRUE(MenuTutorials::TriggerArcadeTuto());
    // Two clicks beside the spotlight leave the box open; only the tap on the spotlight below
    // closes it.
    Do("wait 1; click 0.1 0.6; wait 1; click 0.1 0.6; wait 1; active RightBox");
    EXPECT_LT(glm::distance(PointOf("Backdrop/Spotlight"), Vec2(270, 82)), 2);
    Do("tap Backdrop/Spotlight; wait 1; inactive RightBox; inactive Tutorials/Backdrop");
    EXPECT_FALSE(MenuTutorials::TriggerArcadeTuto());
}

}  // namespace
