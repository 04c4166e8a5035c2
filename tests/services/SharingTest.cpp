/*
 * Checks what the game hands to the world outside it: shared texts and pictures, web and mail
 * links, achievements, a video player and desktop notifications. Some tests install a stand-alone
 * implementation in a platform slot and read what reached it; others read the links that the
 * platform recorded. The video and desktop notification tests start real programs, so they wait in
 * real time through Eventually.
 */
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/Clock.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/Sharing.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopVideo.h"
#include "platform/games/GamesService.h"
#include "services/achievements/VantrelAchievements.h"
#include "services/sharing/LinkButtons.h"
#include "services/sharing/PlayVideo.h"
#include "services/sharing/ZunaNativeShare.h"
#include "support/EventLog.h"
#include "support/TestGame.h"

namespace {

// Takes the place of the platform's sharing and keeps only the latest content, so a test has to
// read it before sharing again.
struct LastShare : Sharing {
    void Share(const Content& content) override { last = content; }
    Content last;
};

/// Other programs take real time.
bool Eventually(TestGame& game, const std::function<bool()>& condition) {
    return game.WaitUntil([&] {
        // The pause before each look gives the other program time to run between the game's
        // frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return condition();
    });
}

TEST(Shares, APictureGoesAlongOnlyIfItIsThere) {
    TestGame game;
    const Sharing::Content& last = Install<LastShare>(ThePlatform().sharing).last;
    ZunaNativeShare::Share("Look", "card.png");
    EXPECT_EQ(last.type, "text/plain");
    ThePlatform().files.WriteText("card.png", "");
    ZunaNativeShare::Share("Look", "card.png");
    EXPECT_EQ(last.type, "image/*");
    EXPECT_EQ(last.image, ThePlatform().files.Folder() / "card.png");
}

TEST(Shares, TheMenusButtonIsThereOnlyWithAnAddress) {
    TestGame game({.scene = "Menu"});
    const auto isThere = [&] {
        // Several objects may bear this name, so the component tells the right button apart, and
        // it must be active too.
        return std::ranges::any_of(game.FindAll("Share"), [](SceneObject* each) {
            return each->GetComponent<ShareAppLink>() && each->IsActive();
        });
    };
    game.Wait(3);
    EXPECT_FALSE(isThere());
    ThePlatform().configuration.Set("links.shareSite", "https://example.com");
    game.LoadScene("Menu");
    game.Wait(3);
    EXPECT_TRUE(isThere());
}

TEST(Shares, ParametersAreEncodedAndEmptyOnesLeftOut) {
    TestGame game;
    Configuration& configuration = ThePlatform().configuration;
    configuration.Set("links.feedSite", "https://example.com");
    configuration.Set("links.feedAppId", "7");
    configuration.Set("links.supportMail", "help@example.com");
    // The two empty arguments leave no parameter in the link. The letter é becomes its two UTF-8
    // bytes, %C3%A9, and a space becomes %20 rather than a plus sign.
    FeedShare::Share("https://a.b/?x=1&y", "", "", "é; $(x)");
    MailTo().SendMail();
    EXPECT_THAT(ThePlatform().links->Opened(),
                testing::ElementsAre("https://example.com/dialog/feed?app_id=7&link=https%3A%2F%2Fa.b%2F%3Fx%3D1%26y"
                                     "&description=%C3%A9%3B%20%24%28x%29",
                                     testing::StartsWith("mailto:help@example.com?subject=Vantrel%20v")));
}

TEST(Achievements, OneIsCountedOnceForTheDevice) {
    TestGame game;
    ThePlatform().games->Authenticate([](GamesService::Status) {});
    game.Frames(2);
    const EventLog events;
    for (int run = 0; run < 2; ++run) {
        VantrelAchievements::SetAchievement(VantrelAchievements::sAch_POWER_USED);
        game.Frames(2);
        // Expects the achievement to be completed and clears the flag in the same step. The second
        // run therefore starts as if it had never been earned, yet must add no second event.
        EXPECT_TRUE(std::exchange(VantrelAchievements::sAch_POWER_USED.mCompleted, false));
    }
    EXPECT_EQ(events.Lines().size(), 1);
}

TEST(Trailer, PlaysIfItIsThereUntilATouch) {
    TestGame game({.scene = "Menu"});
    Install<DesktopVideo>(ThePlatform().video);
    // Following a file with tail never ends by itself, so the touch must be what stops it. The pid
    // option makes it quit if the test process dies, and env gives it default signal handling so
    // that inherited settings cannot make it ignore a signal.
    ThePlatform().configuration.Set("videoPlayer", fmt::format("env --default-signal tail --pid={} -f", getpid()));
    PlayVideo::PlayTrailerVideo();
    // Without the trailer file nothing starts and the flag stays down.
    EXPECT_FALSE(PlayVideo::sVideoPlaying);
    ThePlatform().files.WriteText("trailer.mp4", "");
    PlayVideo::PlayTrailerVideo();
    game.Wait(1);
    EXPECT_TRUE(PlayVideo::sVideoPlaying);
    game.MouseDown({1, 1});
    EXPECT_TRUE(Eventually(game, [] { return !PlayVideo::sVideoPlaying; }));
}

TEST(DesktopReminder, AClickOnItsBubbleCountsAsOpeningTheGame) {
    const TempFolder folder;
    // Plays the part of the notification program: it prints default, as for a click, only if its
    // fourth argument is the whole text. The leading dash, semicolon and space would show up a
    // text that was split or read as an option.
    const auto notifier = folder.Write("notifier", "#!/bin/sh\n[ \"$4\" = '-a; b' ] && echo default\n");
    std::filesystem::permissions(notifier, std::filesystem::perms::owner_all);
    TestGame game;
    ThePlatform().configuration.Set("notifier", notifier.native());
    auto& centre = Install<DesktopNotifications>(ThePlatform().notifications);
    centre.RegisterChannel({.id = "c"});
    // The fire time is the present, so the reminder is due at once.
    centre.Schedule({.id = 7, .channel = "c", .title = "T", .text = "-a; b", .fireTime = game.GetClock().UtcSeconds()});
    EXPECT_TRUE(Eventually(game, [&] { return centre.OpenedThrough().has_value(); }));
}

}  // namespace
