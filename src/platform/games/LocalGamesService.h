#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/games/GamesService.h"
#include "platform/storage/Files.h"

/// Stands in for a games service with a profile in a local folder. Installations that share the folder are one
/// player's devices. It follows two settings:
///
///     gamesService.folder   A whole path, or one from the persistent data folder. Empty: there is no service.
///     gamesService.failing  The requests that are to fail, among: signIn open read commit delete list achievements
class LocalGamesService final : public GamesService {
public:
    void Activate(bool debugLog) override { mDebugLog = debugLog; }
    void Authenticate(Done done) override;
    bool IsAuthenticated() const override { return !mUser.id.empty(); }
    bool IsOnline() const override;  ///< There is a service to sign in to.
    User LocalUser() const override { return mUser; }

    void Open(const std::string& name, ConflictRule rule, Reply<SavedGame> reply) override;
    void Read(const SavedGame& game, Reply<Bytes> reply) override;
    void Commit(const SavedGame& game, const Bytes& bytes, Done done) override;
    void Delete(const SavedGame& game, Done done) override;
    void FetchAll(Reply<std::vector<SavedGame>> reply) override;

    void ReportProgress(const std::string& achievementId, double percent, Done done) override;
    void FetchEarnedAchievements(Reply<std::vector<std::string>> reply) override;

private:
    /// Does `work` unless the request is to fail, and says how it went.
    Status Attempt(std::string_view request, const std::function<void()>& work);
    void Serve(std::string_view request, Done done, const std::function<void()>& work);
    template <class Result, class Work>
    void Serve(std::string_view request, Reply<Result> reply, Work work);

    void SignIn();
    nlohmann::json ReadJson(const Files::Path& file) const;
    std::vector<SavedGame> Copies() const;  ///< Of every saved game. Two with one name are a conflict.
    std::vector<SavedGame> CopiesOf(const std::string& name) const;

    Files mFolder;
    User mUser;
    bool mDebugLog = false;
};
