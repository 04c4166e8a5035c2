/*
 * Plays developer scenes through a TestGame and judges them by what they leave behind: picture
 * files, a web page, label texts, a scheduled notification or objects in the scene. A test names
 * its scene when it makes the game or loads it later, taps buttons by name, lets game time pass
 * and then looks. PicturesIn serves the two picture tests, which share a small window.
 */
#include <gmock/gmock.h>

#include "devtools/capture/Benchmark.h"
#include "devtools/capture/LevelScreenshotBatch.h"
#include "devtools/trials/EngineTrials.h"
#include "engine/render/Camera.h"
#include "engine/widgets/graphics/Text.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "platform/Platform.h"
#include "platform/notifications/LocalNotifications.h"
#include "support/CoreGame.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

constexpr Int2 SMALL_WINDOW{90, 160};

// Keeps the order that Files::List gives, on which the ElementsAre check of the batch test
// depends.
std::vector<std::string> PicturesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const std::filesystem::path& file : Files(folder).List())
        if (file.extension() == ".png")
            names.push_back(file.filename());
    return names;
}

TEST(DeveloperScenes, TheBenchmarkPhotographsEverySetting) {
    // One slow sample in ten leaves the rate at 60, but 10 against 60 has no steady value and
    // gives 0.
    EXPECT_EQ(Benchmark::SteadyRate(std::array{60, 60, 60, 60, 60, 60, 60, 60, 60, 20}), 60);
    EXPECT_EQ(Benchmark::SteadyRate(std::array{10, 60}), 0);

    TestGame game({.scene = "Benchmark", .size = SMALL_WINDOW});
    game.Wait(45);
    const std::vector<std::string> pictures = PicturesIn(ThePlatform().files.Folder());
    EXPECT_EQ(pictures.size(), 15);
    // MatchesRegex has to match the whole name, so the brackets and the dot are escaped. A
    // measured 59 passes as well as 60.
    EXPECT_THAT(pictures, Contains(testing::MatchesRegex(R"(90x160 \(eHigh\)_MSAA: 4_FPS: (59|60)\.png)")));
    EXPECT_THAT(game.Logged().Errors(), IsEmpty());
}

TEST(DeveloperScenes, TheBatchPhotographsEveryAreaAndWritesItsPage) {
    TestGame game({.size = SMALL_WINDOW});
    game.WriteAsset("Resources/World.json", R"({
        "mAreaMainId": "Main", "mAreas": [{"mId": "Main", "mRegionIdStart": "A"}, {"mId": "Ice", "mRegionIdStart": "B"}],
        "mRegionsList": [{"mId": "A", "mRootFolder": "Wood_Start", "mLevels": [{"mFileName": "01"}, {"mFileName": "02"}]},
                         {"mId": "B", "mRootFolder": "Ice_Pond", "mLevels": [{"mFileName": "01"}]}]})");
    game.LoadScene("LevelBatch");
    const Files batch(LevelScreenshotBatch::Folder());
    // The folder is listed as soon as the page exists, so the page has to be written after the
    // last picture.
    ASSERT_TRUE(game.WaitUntil([&] { return batch.Exists("index.html"); }));

    EXPECT_THAT(PicturesIn(batch.Folder()),
                testing::ElementsAre("000-Ice_Pond-01.png", "000-Wood_Start-01.png", "001-Wood_Start-02.png"));
    // The page follows the order of the areas, Main before Ice, while the folder listing above has
    // Ice_Pond first. The number in a name starts again at 000 with the next region.
    EXPECT_THAT(batch.ReadText("index.html"),
                testing::EndsWith("02.png\">\n<br/>\n<img src=\"000-Ice_Pond-01.png\">\n</div></body></html>"));
}

TEST(DeveloperScenes, AValueGoesToTheDiskAndTheCloudAndComesBack) {
    TestGame game({.scene = "TestSaves"});
    const auto after = [&](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            game.Tap(button);
            game.Wait(0.5);
        }
        return game.Find<Text>("TextDataValue").GetText();
    };
    EXPECT_EQ(after({"Load"}), "Not initialized!");
    // The second Increase is never saved, so Load has to bring back the value from after the
    // first.
    EXPECT_EQ(after({"Increase", "Save", "Increase", "Forget", "Load"}), "Current Value : Start");
    const std::string longer = after({"Increase", "LoginGamesService", "SaveFromGamesService"});
    // Reset empties the disk but not the cloud, which is why the last step can still fetch the
    // longer text.
    EXPECT_EQ(after({"Reset", "Load"}), "Not initialized!");
    EXPECT_EQ(after({"LoadFromGamesService"}), longer);
}

TEST(DeveloperScenes, NotificationsCanBeSetOff) {
    TestGame game({.scene = "TestNotifications"});
    CoreGame::Save().mUserDataArcade->UpdateInventoryChestCount(1);
    game.Tap("EnergyFull");
    game.Tap("ChestReady");
    EXPECT_TRUE(dynamic_cast<LocalNotifications&>(*ThePlatform().notifications).Scheduled().contains(100));
    // The tolerance of 1 covers the time that runs between the tap and this reading.
    EXPECT_NEAR(CoreGame::Save().mUserDataArcade->GetChestOpenRemainingTime(false).count(), 15, 1);
}

TEST(DeveloperScenes, TheEngineTrialsDoTheirWork) {
    TestGame game({.scene = "TestEngine"});
    game.Tap("Instantiate");
    EXPECT_EQ(game.Find("Chips").Children().size(), 1000);
    for (const char* button : {"Clear", "Reader", "Direct"})
        game.Tap(button);
    game.Frames(65);
    EXPECT_THAT(game.Find("Chips").Children(), IsEmpty());
    EXPECT_EQ(game.Find("Blocks").Children().size(), 16 * 16);
    EXPECT_EQ(game.FindAll("test1").size() + game.FindAll("test2").size(), 4);
    EXPECT_THAT(dantore_test_xml::LoadStringReader("en"), Contains(testing::Key("ok")));

    game.LoadScene("TestAudio");
    for (const char* button : {"Jump", "Key", "Music", "Stop"})
        game.Tap(button);

    game.LoadScene("TestCameraFit");
    game.Wait(3);
    LevelManager::ReadyLevel()->ForEachCell([](const Cell& cell) {
        const Vec2 seen = Camera::Main()->WorldToViewport(cell.GetTransform().Position());
        // The extra brackets keep the comma inside the braces from splitting the macro's argument.
        // A cell may stick out of the view by a hundredth.
        EXPECT_TRUE((Rect{Vec2(-0.01f), Vec2(1.01f)}.Contains(seen)));
    });
    EXPECT_THAT(game.Logged().Errors(), IsEmpty());
}

}  // namespace
