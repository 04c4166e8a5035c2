// Sign-in, and saves as saved games on the games service.
#include "core/GameManager.h"
#include "core/saves/LongDates.h"
#include "core/saves/PersistentStorage.h"
#include "engine/assets/EnumNames.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/games/GamesService.h"

namespace {

using Status = GamesService::Status;
using SavedGame = GamesService::SavedGame;
using ConflictRule = GamesService::ConflictRule;

// The platform must already hold its games service when any of the calls below runs.
GamesService& Service() {
    return *ThePlatform().games;
}

/// Logs a failure.
bool Succeeded(Status status, std::string_view action) {
    if (status != Status::Success)
        Log::Warning("The games service could not {}: {}", action, EnumName(status));
    return status == Status::Success;
}

// Wraps an optional callback so that the result is logged before the caller hears it. The closure
// keeps only a view of `action`, and the service may answer much later, so the text must outlive
// the request; string literals do.
GamesService::Done Reporting(std::string_view action, PersistentStorage::Outcome callback) {
    return [action, callback](Status status) {
        const bool succeeded = Succeeded(status, action);
        if (succeeded)
            Log::Info("The games service did {}", action);
        if (callback)
            callback(succeeded);
    };
}

/// Opens a saved game and hands it to `use`. If it cannot, `done` hears why.
void WithSavedGame(const std::string& name, ConflictRule rule, GamesService::Done done,
                   std::function<void(const SavedGame&)> use) {
    // One of the two runs for each answer, never both. Once `use` has the game, `done` is no
    // longer called from here, so `use` must pass it on to the next request if the caller is to
    // hear the end.
    Service().Open(name, rule, [done, use](Status status, const SavedGame& game) {
        if (status == Status::Success)
            use(game);
        else
            done(status);
    });
}

}  // namespace

// Activation comes before the first question about sign-in. The sign-in is not forced, so a player
// who is already signed in gets the callback at once.
void PersistentStorage::CloudInit(Outcome callbackInit) {
    Service().Activate(ThePlatform().device.isDebugBuild);
    Log::Info("Signed in to the games service: {}", Service().IsAuthenticated());
    CloudAuthenticate(std::move(callbackInit), false);
}

// In demo mode it returns without running the callback, so a caller must not wait for one. `force`
// sends a new sign-in request even when the player is signed in.
void PersistentStorage::CloudAuthenticate(Outcome callback, bool force) {
    if (!CloudIsAvailable())
        return;
    if (force || !Service().IsAuthenticated())
        Service().Authenticate(Reporting("sign the player in", std::move(callback)));
    else if (callback)
        callback(true);
}

bool PersistentStorage::CloudIsUserAuthenticated() {
    return CloudIsAvailable() && Service().IsAuthenticated();
}

// Looks at demo mode alone. True does not mean that the player is signed in or has a connection.
bool PersistentStorage::CloudIsAvailable() {
    return !GameManager::IsDemoMode();
}

bool PersistentStorage::CloudIsUserOnline() {
    return Service().IsOnline();
}

// Empty when nobody is signed in or the game is in demo mode.
std::string PersistentStorage::GetUserName() {
    return CloudIsUserAuthenticated() ? Service().LocalUser().name : "";
}

// Falls back to the device's id, so the same player can have one id before signing in and another
// after.
std::string PersistentStorage::GetUserPlatformId() {
    return CloudIsUserAuthenticated() ? Service().LocalUser().id : ThePlatform().DeviceId();
}

// Uploads the bytes of the local file, not the state of `record`, so write the local save first.
// True means only that the request was started; how it ended goes to the callback. On false the
// callback does not run.
bool PersistentStorage::CloudSave(std::string_view storageName, int masterVersion, PersistentStorageBaseData& record,
                                  Outcome callback) {
    if (!CloudIsAvailable())
        return false;
    Bytes bytes;
    try {
        bytes = ThePlatform().files.ReadBytes(build_PathFilename(storageName, masterVersion));
    } catch (const FileError& error) {
        Log::Warning("cannot SaveData Cloud : {}", error.what());
        return false;
    }
    // Empty bytes count as a missing file. Only then is `record` used, turned into bytes here so
    // that the upload still has content.
    if (bytes.empty()) {
        Log::Error("Cloud Save requested while local file is missing : re creating savedata");
        bytes = CreateSaveGameBinary(record, false);
    }

    // A failed open and a finished commit both report through this one closure.
    const auto done = Reporting("store the saved game", std::move(callback));
    WithSavedGame(build_Filename(storageName, masterVersion), ConflictRule::MostRecentlySaved, done,
                  [done, bytes](SavedGame game) {
                      // The game is taken by value because its description changes before the
                      // commit. The closure also has its own copy of the bytes, as the local ones
                      // are gone once this method returns.
                      game.description =
                          LongDateAndTime(ThePlatform().clock->LocalCalendar(), ThePlatform().device.language);
                      Service().Commit(game, bytes, done);
                  });
    return true;
}

// The callback is called without a check, so it must not be empty. In demo mode it is not called
// at all.
void PersistentStorage::ReadCloud(std::string_view storageName, int masterVersion,
                                  std::function<void(bool, const Bytes&)> callback) {
    if (!CloudIsAvailable())
        return;
    // The default for `bytes` lets one closure serve both requests: a failed open passes just a
    // status, and a read passes the status and the data.
    const auto answer = [callback](Status status, const Bytes& bytes = {}) {
        callback(Succeeded(status, "read the saved game"), bytes);
    };
    WithSavedGame(build_Filename(storageName, masterVersion), ConflictRule::MostRecentlySaved, answer,
                  [answer](const SavedGame& game) { Service().Read(game, answer); });
}

void PersistentStorage::CloudDelete(std::string_view storageName, int masterVersion, Outcome callback) {
    if (!CloudIsAvailable())
        return;
    // The service deletes an opened game, not a name, so the game is opened first and a failure to
    // open it is reported as a failed delete.
    const auto done = Reporting("delete the saved game", std::move(callback));
    WithSavedGame(build_Filename(storageName, masterVersion), ConflictRule::LongestPlaytime, done,
                  [done](const SavedGame& game) { Service().Delete(game, done); });
}

// Writes the list to the log and hands nothing back to the caller.
void PersistentStorage::FetchAllSaves() {
    Service().FetchAll([](Status status, const std::vector<SavedGame>& games) {
        if (!Succeeded(status, "list the saved games"))
            return;
        Log::Info("Existing Saves: {}", games.size());
        for (const SavedGame& game : games)
            Log::Info("{}, last modified {} ms after 1970", game.name, game.modifiedMs);
    });
}
