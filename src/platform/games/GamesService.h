#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// The player's account on the platform: sign-in, saved games and achievements. Every request is answered once, later,
/// on the main loop; all but the sign-in need a signed-in player.
class GamesService {
public:
    enum class Status { Success, Timeout, InternalError, AuthenticationError, BadInput, Canceled };
    /// Which copy is kept when two devices have both saved over the same one.
    enum class ConflictRule { MostRecentlySaved, LongestPlaytime };

    struct User {
        std::string name;
        std::string id;
    };

    struct SavedGame {
        std::string name;
        std::string revision;  ///< Of the copy that was opened; empty while nothing is stored under the name.
        std::string description;
        int64_t playedMs = 0;
        int64_t modifiedMs = 0;  ///< UTC, since 1970.
    };

    using Bytes = std::vector<uint8_t>;
    using Done = std::function<void(Status)>;
    template <class Result>
    using Reply = std::function<void(Status, const Result&)>;

    virtual ~GamesService() = default;

    virtual void Activate(bool debugLog) = 0;
    virtual void Authenticate(Done done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual bool IsOnline() const = 0;
    virtual User LocalUser() const = 0;  ///< Empty until signed in.

    /// A name under which nothing is stored opens too, and reads as no bytes.
    virtual void Open(const std::string& name, ConflictRule rule, Reply<SavedGame> reply) = 0;
    virtual void Read(const SavedGame& game, Reply<Bytes> reply) = 0;
    /// Replaces the opened copy. The description and the playing time are taken from `game`.
    virtual void Commit(const SavedGame& game, const Bytes& bytes, Done done) = 0;
    virtual void Delete(const SavedGame& game, Done done) = 0;
    virtual void FetchAll(Reply<std::vector<SavedGame>> reply) = 0;

    virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
    virtual void FetchEarnedAchievements(Reply<std::vector<std::string>> reply) = 0;  ///< Their ids.
};
