/*
 * Keeps a player's profile, achievements and saved games as JSON files in a folder. Every request
 * runs through `Attempt`, which checks the sign-in and turns exceptions into a status; the answer
 * is then posted, so it never arrives inside the call. The sign-in is posted as a whole, and sets
 * the folder and user that the other requests need. A saved name can have several copies at once,
 * until `Open` keeps one and deletes the others.
 */
#include "platform/games/LocalGamesService.h"

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Guid.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

using Json = nlohmann::json;
using SavedGame = GamesService::SavedGame;

constexpr std::string_view SIGN_IN = "signIn";
constexpr const char* PROFILE_FILE = "profile.json";
constexpr const char* ACHIEVEMENTS_FILE = "achievements.json";
constexpr const char* SAVES_FOLDER = "saves";
constexpr double EARNED_PERCENT = 100;

// A copy is one file, so it appears whole or not at all, and two devices never write to the same one.
Files::Path FileOf(const std::string& revision) {
    return Files::Path(SAVES_FOLDER) / (revision + ".json");
}

int64_t NowMs() {
    return std::chrono::floor<std::chrono::milliseconds>(ThePlatform().clock->UtcNow().time_since_epoch()).count();
}

}  // namespace

GamesService::Status LocalGamesService::Attempt(std::string_view request, const std::function<void()>& work) {
    if (mDebugLog)
        Log::Info("Local games service: {}", request);
    // The sign-in is exempt, or nobody could ever get past this test.
    if (request != SIGN_IN && !IsAuthenticated())
        return Status::AuthenticationError;
    // Lets a setting provoke failures: with "open read" these two requests time out, and "commit"
    // still works. An unset value is empty and contains no request's name.
    if (ThePlatform().configuration.Text("gamesService.failing").find(request) != std::string::npos)
        return Status::Timeout;
    try {
        work();
        return Status::Success;
    } catch (const std::exception& error) {
        Log::Warning("Local games service: {}", error.what());
        return Status::InternalError;
    }
}

void LocalGamesService::Serve(std::string_view request, Done done, const std::function<void()>& work) {
    // `Attempt` runs while the capture is being made, so the work is over before this returns and
    // may refer to the caller's arguments. Only `done` waits for the main loop.
    ThePlatform().answers.Post([done, status = Attempt(request, work)] { done(status); });
}

template <class Result, class Work>
void LocalGamesService::Serve(std::string_view request, Reply<Result> reply, Work work) {
    // Stays empty if the attempt fails, and is sent along with the status all the same.
    Result result{};
    const Status status = Attempt(request, [&] { result = work(); });
    ThePlatform().answers.Post([reply, status, result] { reply(status, result); });
}

Json LocalGamesService::ReadJson(const Files::Path& file) const {
    // A missing file reads as an empty object, so the first achievement needs no preparation. For
    // a copy that has since been deleted, `at` then throws, and the request ends as an internal
    // error.
    return mFolder.Exists(file) ? Json::parse(mFolder.ReadText(file)) : Json::object();
}

// The posted work uses `this`, so the service must still exist when the answer is delivered.
void LocalGamesService::Authenticate(Done done) {
    // The player is signed in from the answer on, not from the request.
    ThePlatform().answers.Post([done, this] { done(Attempt(SIGN_IN, [this] { SignIn(); })); });
}

bool LocalGamesService::IsOnline() const {
    return !ThePlatform().configuration.Text("gamesService.folder").empty();
}

void LocalGamesService::SignIn() {
    const std::string folder = ThePlatform().configuration.Text("gamesService.folder");
    // `Attempt` catches this, so a missing setting reaches the caller as an internal error.
    if (folder.empty())
        throw FileError("no folder is set");
    mFolder = Files(ThePlatform().files.Folder() / folder);
    // The id is made once and read back from then on, so the player stays the same from run to
    // run.
    if (!mFolder.Exists(PROFILE_FILE))
        mFolder.WriteText(PROFILE_FILE, Json{{"name", "Local player"}, {"id", NewGuid()}}.dump(2));
    const Json profile = ReadJson(PROFILE_FILE);
    mUser = {profile.at("name"), profile.at("id")};
}

std::vector<SavedGame> LocalGamesService::Copies() const {
    std::vector<SavedGame> copies;
    for (const Files::Path& file : mFolder.List(SAVES_FOLDER)) {
        if (file.extension() != ".json")
            continue;
        const Json copy = ReadJson(file);
        // The revision is not stored inside the file: it is the file's name without ".json", the
        // reverse of `FileOf`.
        copies.push_back(
            {copy.at("name"), file.stem(), copy.at("description"), copy.at("playedMs"), copy.at("modifiedMs")});
    }
    return copies;
}

std::vector<SavedGame> LocalGamesService::CopiesOf(const std::string& name) const {
    std::vector<SavedGame> copies = Copies();
    std::erase_if(copies, [&](const SavedGame& copy) { return copy.name != name; });
    return copies;
}

void LocalGamesService::Open(const std::string& name, ConflictRule rule, Reply<SavedGame> reply) {
    Serve("open", std::move(reply), [&] {
        const std::vector<SavedGame> copies = CopiesOf(name);
        // The empty revision tells `Read` to give no bytes, and `Commit` that there is no older
        // copy to delete.
        if (copies.empty())
            return SavedGame{name};
        // Compares playing time first, then the time of saving. Take one copy with 500 ms played
        // and saved at 10, another with 300 ms and saved at 20: LongestPlaytime keeps the first.
        // Under the other rule both playing times count as 0, so the second wins.
        const SavedGame kept = std::ranges::max(copies, {}, [rule](const SavedGame& copy) {
            return std::tuple(rule == ConflictRule::LongestPlaytime ? copy.playedMs : 0, copy.modifiedMs);
        });
        for (const SavedGame& copy : copies)
            if (copy.revision != kept.revision)
                mFolder.Delete(FileOf(copy.revision));
        return kept;
    });
}

void LocalGamesService::Read(const SavedGame& game, Reply<Bytes> reply) {
    Serve("read", std::move(reply),
          [&] { return game.revision.empty() ? Bytes() : ReadJson(FileOf(game.revision)).at("bytes").get<Bytes>(); });
}

void LocalGamesService::Commit(const SavedGame& game, const Bytes& bytes, Done done) {
    Serve("commit", std::move(done), [&] {
        const Json copy{{"name", game.name},
                        {"description", game.description},
                        {"playedMs", game.playedMs},
                        {"modifiedMs", NowMs()},
                        {"bytes", bytes}};
        // Written before the old copy is deleted, so a failure in between leaves one copy too many
        // rather than none. The fresh name also means that two devices that opened the same
        // revision each add a copy, and the next `Open` chooses between them.
        mFolder.WriteText(FileOf(NewGuid()), copy.dump());
        if (!game.revision.empty())
            mFolder.Delete(FileOf(game.revision));
    });
}

void LocalGamesService::Delete(const SavedGame& game, Done done) {
    Serve("delete", std::move(done), [&] {
        // Goes by name and not by revision, so copies that another device has added disappear too.
        for (const SavedGame& copy : CopiesOf(game.name))
            mFolder.Delete(FileOf(copy.revision));
    });
}

void LocalGamesService::FetchAll(Reply<std::vector<SavedGame>> reply) {
    // A name with several copies is listed once for each, since nothing is settled here.
    Serve("list", std::move(reply), [&] { return Copies(); });
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent, Done done) {
    // Shares its name with the fetching of achievements, so the setting for failures affects both
    // together.
    Serve("achievements", std::move(done), [&] {
        Json progress = ReadJson(ACHIEVEMENTS_FILE);
        // Progress never goes down: with 60 stored, a report of 40 leaves 60. An achievement not
        // yet in the file counts as 0.
        progress[achievementId] = std::max(percent, progress.value(achievementId, 0.0));
        mFolder.WriteText(ACHIEVEMENTS_FILE, progress.dump(2));
    });
}

void LocalGamesService::FetchEarnedAchievements(Reply<std::vector<std::string>> reply) {
    Serve("achievements", std::move(reply), [&] {
        std::vector<std::string> earned;
        const Json progress = ReadJson(ACHIEVEMENTS_FILE);
        for (const auto& [id, percent] : progress.items())
            if (percent >= EARNED_PERCENT)
                earned.push_back(id);
        return earned;
    });
}
