/*
 * Tests the online leaderboard from the game's calls down to real HTTP, against a server on a
 * thread of its own in the same process. A test tells the server what to answer with Say, starts a
 * request, and runs frames until the callback that Keep made has stored the outcome. It then
 * compares the save, the rows, the settings and the log with what the server heard. Game time
 * moves by the test's clock, but replies take real time, so waiting for one goes through Until.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "arcade/ArcadeRecord.h"
#include "arcade/displays/LeaderboardStrip.h"
#include "arcade/leaderboards/ScoreProtocol.h"
#include "arcade/results/InfiniteModeEndDialog.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/games/GamesService.h"
#include "support/CoreGame.h"
#include "ui/localization/LocalizationManager.h"

namespace {

using namespace LeaderBoardsCore;
using namespace std::chrono_literals;
using Form = std::map<std::string, std::string>;

/// Answers every POST on the loopback address as it was last told to. "$" in the body is the request's "reqid".
class LoopbackServer {
public:
    struct Answer {
        std::string body = R"({"reqid": $})";
        int status = 200;
        // Sent as a header unless empty.
        std::string fetchDelay;
    };

    LoopbackServer() {
        // Keeps a proxy set in the environment from catching the loopback requests.
        setenv("no_proxy", "127.0.0.1", 1);
        mServer.Post(".*", [this](const auto& request, auto& response) { Serve(request, response); });
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        // The port is bound before the thread starts, so its number is known here. Waiting until
        // the server runs lets the destructor's stop find something to stop.
        while (!mServer.is_running())
            std::this_thread::yield();
    }

    ~LoopbackServer() {
        // Must come first: a handler that still stalls would never return, and the join would wait
        // for it for ever.
        mStalls = false;
        mServer.stop();
        mThread.join();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}/{}", mPort, path); }

    void Say(Answer answer) {
        const std::lock_guard lock(mMutex);
        mAnswer = std::move(answer);
    }

    std::vector<Form> Heard() {
        const std::lock_guard lock(mMutex);
        return mHeard;
    }

    // Atomic, because the test sets it while the server's threads spin on it.
    std::atomic<bool> mStalls = false;

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mMutex);
        // Noted before any stalling, so a test can see that a request has arrived while its answer
        // is held back.
        mHeard.emplace_back(request.params.begin(), request.params.end());
        Answer answer = mAnswer;
        // Released before the wait, or Heard and Say would block for as long as the server stalls.
        // The copy above also means that a later Say does not alter this answer.
        lock.unlock();
        while (mStalls)
            std::this_thread::sleep_for(1ms);

        // Replaces the first "$" only. A body without one goes out as it is.
        if (const size_t mark = answer.body.find('$'); mark != std::string::npos)
            answer.body.replace(mark, 1, request.get_param_value("reqid"));
        if (!answer.fetchDelay.empty())
            response.set_header("tweak_min_get_score_ms", answer.fetchDelay);
        // This path fails whatever Say asked for, so two services can behave differently under one
        // answer.
        response.status = request.path == "/broken" ? 503 : answer.status;
        response.set_content(answer.body, "application/json");
    }

    httplib::Server mServer;
    int mPort = 0;
    std::thread mThread;
    std::mutex mMutex;
    Answer mAnswer;
    std::vector<Form> mHeard;
};

constexpr const char* TWO_ROWS = R"({"reqid": $, "results": [
    {"pid": "secret-1", "ppid": "secret-2", "pna": "Ada", "scr": 900.9, "pran": 3, "cou": null}, {"pid": "b", "scr": 100}]})";

class Leaderboard : public testing::Test {
protected:
    Leaderboard() {
        mGame.Wait(3);  // Until the requests of a launch have found no address.
        Install<CurlHttp>(ThePlatform().http);
        ThePlatform().configuration.Set("scoreServer", mServer.Url("push.php"));
    }

    static UserData_Global& Save() { return CoreGame::Save(); }
    static LeagueEntry& Best() { return Save().mLeaderboard_Global->GetLeaderBoardLeaguel(0); }
    static auto& Rows() { return GetRawleaderBoard(0)->mListScores; }
    static int FetchDelay() { return ThePlatform().settings.GetInt(PLAYER_PREFS_MIN_DELAY_GET_SCORE); }

    /// Runs frames while the server takes real time.
    void Until(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < limit) {
            mGame.Frames();
            std::this_thread::sleep_for(1ms);
        }
        // A failed assertion leaves this function but not its caller, which goes on; that is why
        // Outcome falls back to false.
        ASSERT_TRUE(condition());
    }

    Callback Keep() {
        // Forgets the previous outcome, so one request at a time can be followed. The callback
        // holds the fixture and must not be called after it is gone.
        mOutcome.reset();
        return [this](bool success) { mOutcome = success; };
    }

    bool Outcome() {
        Until([this] { return mOutcome.has_value(); });
        return mOutcome.value_or(false);
    }

    bool Fetch() {
        GameManager::sInstance->StartRoutine(CheckGetCloudScores(0, 0, Keep()));
        return Outcome();
    }

    bool Send(int score) {
        SetPlayerScore(score, 61500, 0);
        SetPlayerScoreCloud(0, Keep());
        return Outcome();
    }

    /// Returns while the server holds its answer back.
    void SendSlowly(int score) {
        mServer.mStalls = true;
        SetPlayerScore(score, 0, 0);
        SetPlayerScoreCloud(0, Keep());
        Until([this] { return !mServer.Heard().empty(); });
    }

    // Declared before the game, so it is destroyed after it and outlives the requests the game may
    // still have open.
    LoopbackServer mServer;
    std::optional<bool> mOutcome;
    CoreGame mGame;
};

TEST_F(Leaderboard, ABestIsSentAndItsAcknowledgementSaved) {
    Save().mUserVantrelUniqueID = "abc";
    // The space, the "&", the "=" and the letter outside ASCII must all survive the form's
    // encoding.
    Save().SetUserName("Zoë & co=1");
    EXPECT_TRUE(Send(1234));
    Form form = mServer.Heard().at(0);
    for (const auto& [name, value] : Form{{"act", "newScore"},
                                          {"lea", "0"},
                                          {"scr", "1234"},
                                          {"pna", "Zoë & co=1"},
                                          {"pid", "abc"},
                                          {"sems", "61500"},
                                          {"reqid", "1459086139"}})
        EXPECT_EQ(form[name], value) << name;
    // Pins the number of fields, so one added or dropped is noticed even if it is not listed
    // above.
    EXPECT_EQ(form.size(), 14);
    mGame.Wait(1);
    EXPECT_TRUE(CoreGame::SaveOnDisk()->mLeaderboard_Global->GetLeaderBoardLeaguel(0).mWasSentToCloudLeaderBoard);

    // A successful reply without a "reqid" counts as success for the caller, yet leaves the best
    // marked as unsent.
    mServer.Say({"{}"});
    EXPECT_TRUE(Send(2000));
    EXPECT_FALSE(Best().mWasSentToCloudLeaderBoard) << "only an echo acknowledges";
}

/// Signed in, but unable to say who the player is, as a platform's service may be.
class ProfileInTrouble final : public GamesService {
public:
    void Activate(bool) override {}
    void Authenticate(Done done) override { Refuse(done); }
    bool IsAuthenticated() const override { return true; }
    bool IsOnline() const override { return true; }
    User LocalUser() const override { throw std::runtime_error("the profile cannot be read"); }
    void Open(const std::string&, ConflictRule, Reply<SavedGame> reply) override { Refuse(reply); }
    void Read(const SavedGame&, Reply<Bytes> reply) override { Refuse(reply); }
    void Commit(const SavedGame&, const Bytes&, Done done) override { Refuse(done); }
    void Delete(const SavedGame&, Done done) override { Refuse(done); }
    void FetchAll(Reply<std::vector<SavedGame>> reply) override { Refuse(reply); }
    void ReportProgress(const std::string&, double, Done done) override { Refuse(done); }
    void FetchEarnedAchievements(Reply<std::vector<std::string>> reply) override { Refuse(reply); }

private:
    template <class... Results>
    static void Refuse(std::function<void(Status, const Results&...)> answer) {
        // Answers through the platform's queue and not inside the call. The result types are
        // deduced from the callback, so this one function refuses each kind of request with empty
        // results.
        ThePlatform().answers.Post([answer] { answer(Status::AuthenticationError, Results{}...); });
    }
};

TEST_F(Leaderboard, AFormThatFailsHalfwayGoesWithWhatItHasAndItsControlValue) {
    ASSERT_TRUE(Save().mUserName().empty());
    SetPlayerScore(700, 0, 0);
    // In place just while the form is built; the real service is back before any frame runs.
    std::unique_ptr<GamesService> service = std::exchange(ThePlatform().games, std::make_unique<ProfileInTrouble>());
    SetPlayerScoreCloud(0, Keep());  // The form is made at once.
    ThePlatform().games = std::move(service);
    EXPECT_TRUE(Outcome());
    const Form form = mServer.Heard().at(0);
    // The fields from before the exception are kept, and "pl" and the control value still follow.
    EXPECT_EQ(form, (Form{{"act", "newScore"},
                          {"lea", "0"},
                          {"scr", "700"},
                          {"pl", "0"},
                          {"reqid", std::to_string(ScoreProtocol::ControlValue(Save().mUserVantrelUniqueID, 700))}}));
    EXPECT_TRUE(mGame.Logged().Contains("the profile cannot be read\nwhile the form of \"newScore\" was built"));
}

TEST_F(Leaderboard, FetchesAreThrottledAsTheServerSays) {
    ThePlatform().device.isDebugBuild = true;
    // A delay of 60000 is not taken up, or the fetch 600 seconds later would go through. 60001 is,
    // and then 61 seconds are enough.
    mServer.Say({TWO_ROWS, 200, "60000"});
    EXPECT_TRUE(Fetch());
    ASSERT_EQ(Rows().size(), 2);
    // The score arrives as 900.9 and loses its fraction.
    EXPECT_EQ(Rows()[0]->mPlayerScore, 900);
    EXPECT_TRUE(mGame.Logged().Contains("name[Ada]"));
    // The rows' "pid" and "ppid" must stay out of the log even in a debug build.
    EXPECT_FALSE(mGame.Logged().Contains("secret"));

    mGame.GetClock().Advance(600);
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(mServer.Heard().size(), 1);

    mServer.Say({TWO_ROWS, 200, "60001"});
    // Goes past the throttle and takes no callback, so the stored delay shows when the reply is
    // in.
    ForceUpdateLeaderBoardFromCloud();
    Until([] { return FetchDelay() == 60001; });
    EXPECT_FALSE(Fetch());
    mGame.GetClock().Advance(61);
    EXPECT_TRUE(Fetch());
}

TEST_F(Leaderboard, ABestOutlastsAnOutage) {
    mServer.Say({TWO_ROWS});
    ASSERT_TRUE(Fetch());
    mServer.Say({"", 500});
    EXPECT_FALSE(Send(500));
    // Kept locally although the send failed, between the fetched 900 and 100.
    EXPECT_EQ(GetLeaderBoard(0, false)->mListScores.at(1)->mPlayerScore, 500);

    ThePlatform().device.isNetworkReachable = [] { return false; };
    EXPECT_FALSE(Fetch());
    ThePlatform().device.isNetworkReachable = [] { return true; };
    // The first fetch and the failed send; the fetch without a network never reached the server.
    EXPECT_EQ(mServer.Heard().size(), 2);

    mServer.Say({});
    EXPECT_FALSE(Fetch()) << "throttled";
    // The throttled fetch brings no rows, but the unsent best goes out without another call to
    // Send.
    Until([] { return Best().mWasSentToCloudLeaderBoard; });
    EXPECT_EQ(mServer.Heard().back()["scr"], "500");
}

TEST_F(Leaderboard, BadRepliesFailAndChangeNothing) {
    mServer.Say({TWO_ROWS});
    ASSERT_TRUE(Fetch());
    SetPlayerScore(500, 0, 0);
    const int64_t fetchedAt = ThePlatform().settings.GetInt64(PLAYER_PREFS_TIMESTAMP_LASTTIME_GET);
    const auto withRows = [](std::string_view rows) { return fmt::format(R"({{"reqid": $, "results": {}}})", rows); };
    // One row to begin with and MOST_ROWS more, so one too many.
    std::string crowd = "[{}";
    for (size_t row = 0; row < ScoreProtocol::MOST_ROWS; ++row)
        crowd += ",{}";
    // Each is wrong in one way: an echo of another number, type or size, a bad status, rows of the
    // wrong shape or beyond the range of an int, too many rows, nesting or bytes, or broken JSON.
    // Several carry a delay of 70000, which a good reply would have set.
    const LoopbackServer::Answer answers[] = {
        {R"({"reqid": 1, "results": []})", 200, "70000"},
        {R"({"reqid": "$", "results": []})", 200, "70000"},
        {R"({"reqid": 1e300, "results": []})", 200, "70000"},
        {withRows("[]"), 404, "70000"},
        {withRows("[]"), 302},
        {withRows("{}"), 200, "99999999999999"},
        {withRows("[{}, 3]")},
        {withRows(R"([{"pna": 5}])")},
        {withRows(R"([{"scr": "5"}])")},
        {withRows(R"([{"scr": 2147483648}])")},
        {withRows(R"([{"pran": -1e999}])")},
        {withRows(crowd + "]")},
        {withRows(std::string(50'000, '[') + std::string(50'000, ']'))},
        {withRows("[]") + std::string(CurlHttp::LARGEST_BODY, ' ')},
        {R"({"results": [{"pid": "secret)"},
        {"[]"},
        {""},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 60));
        mServer.Say(answer);
        EXPECT_FALSE(Send(500));
        // The two fetched rows and the player's own.
        EXPECT_EQ(Rows().size(), 3);
        EXPECT_FALSE(Best().mWasSentToCloudLeaderBoard);
        EXPECT_EQ(ThePlatform().settings.GetInt64(PLAYER_PREFS_TIMESTAMP_LASTTIME_GET), fetchedAt);
        EXPECT_EQ(FetchDelay(), 0);
    }
    // The reply that breaks off holds this word, so the log must not quote the text that failed to
    // parse.
    EXPECT_FALSE(mGame.Logged().Contains("secret"));
}

TEST_F(Leaderboard, ASlowAcknowledgementDoesNotCoverAHigherBest) {
    SendSlowly(500);
    mGame.Wait(2);
    EXPECT_FALSE(mOutcome) << "frames go on while it waits";
    SetPlayerScore(700, 0, 0);
    mServer.mStalls = false;
    EXPECT_TRUE(Outcome());
    // The reply was for 500, while the best is now 700 and has yet to be sent.
    EXPECT_FALSE(Best().mWasSentToCloudLeaderBoard);
}

TEST_F(Leaderboard, AReplyForAnotherPlayerIsDropped) {
    mServer.Say({TWO_ROWS});
    SendSlowly(500);
    // The save changes hands while the request is under way, so its reply, though valid, belongs
    // to no one here.
    ASSERT_TRUE(GameManager::ResetSavegame());
    mServer.mStalls = false;
    EXPECT_FALSE(Outcome());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(Leaderboard, ASilentServerTimesOut) {
    // Replaces the client with one that gives up after 100 ms, well within the limit of Until.
    Install<CurlHttp>(ThePlatform().http, 100ms);
    mServer.mStalls = true;
    EXPECT_FALSE(Send(500));
    EXPECT_TRUE(mGame.Logged().Contains("Internet error Satats "));
}

TEST_F(Leaderboard, WithoutAnAddressThePlayerIsAloneAndNothingIsSent) {
    ThePlatform().configuration.Set("scoreServer", "");
    EXPECT_FALSE(Send(500));
    EXPECT_FALSE(Fetch());
    // Having no address is a normal way to play, so not even a warning is logged.
    EXPECT_TRUE(mServer.Heard().empty() && mGame.Logged().Warnings().empty());
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_TRUE(Rows()[0]->IsPlayerEntry());
}

TEST_F(Leaderboard, TheRepairIsTriedUntilItSucceeds) {
    Send(500);
    Save().mArcadeLeaderboardFixChecked = false;
    mServer.Say({"", 500});
    MitigateLBCloudBugIfNeeded();
    Until([this] { return mGame.Logged().Contains("HTTP status 500"); });
    // Still unset after the failure, which is what lets the next call try again.
    EXPECT_FALSE(Save().mArcadeLeaderboardFixChecked);
    mServer.Say({});
    MitigateLBCloudBugIfNeeded();
    Until([] { return Save().mArcadeLeaderboardFixChecked; });
}

TEST_F(Leaderboard, TheCountryComesFromTheFirstServiceThatAnswers) {
    const struct {
        const char *first, *second, *body, *country;
    } cases[] = {{"json/", "broken", R"({"country_code": "FR"})", "FR"},
                 {"broken", "json", R"({"country": "DE", "country_code": "XX"})", "DE"},
                 {"broken", "broken", R"({"country": "DE"})", ""},
                 {"json/", "json", R"({"country": 7})", ""},
                 {"json/", "json", "<html>", ""}};
    for (const auto& [first, second, body, expected] : cases) {
        ThePlatform().configuration.Set("countryLookup.first", mServer.Url(first));
        ThePlatform().configuration.Set("countryLookup.second", mServer.Url(second));
        mServer.Say({body});
        std::string found;
        // Passes the result on to Keep's callback, which takes no country.
        const auto keep = [&, report = Keep()](bool success, const std::string& country) {
            found = country;
            report(success);
        };
        GameManager::sInstance->StartRoutine(SendRequestCountry(0, keep, 0));
        EXPECT_EQ(Outcome(), *expected != 0) << body;
        EXPECT_EQ(found, expected);
    }
    // Uses the addresses of the last case: the first service finds no "country_code" here, so the
    // second supplies "NL".
    mServer.Say({R"({"country": "NL"})"});
    GameManager::sInstance->CheckUserCountry();
    Until([] { return Save().mUserCountry == "NL"; });
}

TEST_F(Leaderboard, TheStripCentresThePlayerAndShowsNamesAsTheyAre) {
    std::string rows = R"({"pna": "<b>{0}<ok>", "scr": 1100, "pran": 99, "ava": "obj_GemResource"})";
    // Twenty rows from 101 to 2001 without names. The player's 1050 falls between 1001 and the
    // named row's 1100.
    for (int score = 100; score <= 2000; score += 100)
        rows += fmt::format(R"(, {{"scr": {}}})", score + 1);
    mServer.Say({fmt::format(R"({{"results": [{}]}})", rows)});
    ASSERT_TRUE(Fetch());
    SetPlayerScore(1050, 0, 0);

    mGame.WriteAsset("Scenes/Results.json", R"({"children": {"Results": {"base": "Prefabs/Arcade/Results"}}})");
    mGame.LoadScene("Results");
    InfiniteModeEndDialog::sInstance->SetupLeaderboard(GetLeaderBoard(0, false));
    InfiniteModeEndDialog::sInstance->Show();
    // The results must go on showing their rows without the live list.
    Rows().clear();  // As a later reply may.
    mGame.Wait(4);
    // Scores rise with the slot: the player is in slot 5, so 1001, 901, 801 and 701 fill slots 4
    // down to 1, and 1100 is in slot 6.
    EXPECT_EQ(mGame.Find<Text>("Slot1/Score").GetText(), "701");
    EXPECT_EQ(mGame.Find<Text>("Slot1/Name/Text").GetText(), "Player");
    EXPECT_EQ(mGame.Find<Text>("Slot5/Name/Text").GetText(), "You");
    EXPECT_NEAR(mGame.Find("Slot5").GetTransform().Position().x, 270, 1);
    // "<b>{0}<ok>" has ten characters, and ten glyphs mean that none was taken for a tag or a
    // placeholder.
    EXPECT_EQ(mGame.Find<Text>("Slot6/Name/Text").Layout().Glyphs().size(), 10);

    // The slot of the player's own row may show someone else's later.
    LocalizationManager::ChangeLanguage("fr", true);
    EXPECT_EQ(mGame.Find<Text>("Slot5/Name/Text").GetText(), "Toi");
    const ScoreEntry other(*GetLeaderBoard(0, false), nlohmann::json{{"pna", "Ada"}});
    // The slot that said "You" now holds another player's row, and the change of language must not
    // bring the old word back.
    mGame.Find<LeaderboardElementDisplay>("Slot5").SetScoreEntry(other);
    LocalizationManager::ChangeLanguage("en", true);
    EXPECT_EQ(mGame.Find<Text>("Slot5/Name/Text").GetText(), "Ada");
    EXPECT_EQ(mGame.Find<Text>("Slot6/Name/Text").Layout().Glyphs().size(), 10);
}

}  // namespace
