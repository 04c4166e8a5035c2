/*
 * Builds the form of a request and checks what comes back before it reaches the save. A reply goes
 * through ParseObject first; TextIn, NumberIn and RowsIn then pick members out of the object. A
 * missing member gives nullopt, while one of the wrong type or size throws BadReply. FetchDelayIn
 * reads the headers instead, and passes over values that it can't use.
 */
#include "arcade/leaderboards/ScoreProtocol.h"

#include <charconv>
#include <ranges>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "arcade/ArcadeRecord.h"
#include "platform/Log.h"
#include "platform/Platform.h"

using namespace LeaderBoardsCore;

namespace {

constexpr uint32_t FNV_OFFSET_BASIS = 2166136261;
constexpr uint32_t FNV_PRIME = 16777619;

constexpr std::string_view FETCH_DELAY_HEADER = "tweak_min_get_score_ms";
constexpr int SHORTEST_FETCH_DELAY_MS = 60'001;

// The pointer leads into the object itself, so it is valid only as long as the object lives
// unchanged.
const nlohmann::json* MemberOf(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

bool ContinuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

namespace ScoreProtocol {

int ControlValue(std::string_view playerId, int score) {
    uint32_t hash = FNV_OFFSET_BASIS;
    // This is the 32-bit FNV-1a hash of the text "id:score". The bytes are taken as unsigned,
    // since a negative char would be widened with ones and change the upper bits of the hash.
    for (const unsigned char byte : fmt::format("{}:{}", playerId, score))
        hash = (hash ^ byte) * FNV_PRIME;
    // Dropping the top bit keeps the result from 0 to INT32_MAX, so it fits the range that
    // NumberIn accepts when the reply echoes it.
    return static_cast<int>(hash & INT32_MAX);
}

HttpFields Form(std::string_view action, UserData_Global& save, const LeagueEntry& entry) {
    const Device& device = ThePlatform().device;
    HttpFields form;
    const auto add = [&form](const char* name, const auto& value) { form.emplace_back(name, fmt::to_string(value)); };
    // The player's name comes from the platform's games service, which may fail. The request goes all the same.
    try {
        add("act", action);
        add("lea", entry.mLeague);
        add("scr", entry.mUserBestScore);
        add("pl", GetPlaftormId());
        if (device.isDebugBuild)
            add("dev", 1);
        add("pna", save.mUserName());
        add("pid", save.mUserVantrelUniqueID);
        add("ppid", save.mUserPlatformUniqueID);
        add("cou", save.mUserCountry);
        add("pran", save.mUserDataArcade->mRank);
        add("sems", entry.mSession_ms);
        add("tsu", entry.mUnixUtcTimeStamp);
        add("appv", device.gameVersion);
        if (GameItemManager::GetSkinManager())
            add("ava", PlayerAvatar());
    } catch (const std::exception& error) {
        // The log names the fields that were added but not their values, which include the
        // player's ids.
        const auto names = form | std::views::transform([](const auto& field) { return field.first; });
        Log::Error("{}\nwhile the form of \"{}\" was built, after the fields {}", error.what(), action,
                   fmt::join(names, ", "));
    }
    // Added outside the try block, so that even a form cut short by an exception carries it and
    // the echo can be checked.
    add("reqid", ControlValue(save.mUserVantrelUniqueID, entry.mUserBestScore));
    return form;
}

nlohmann::json ParseObject(std::string_view body) {
    // With exceptions switched off, broken JSON gives a discarded value. That is not an object
    // either, so one test covers both cases.
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object())
        throw BadReply("the reply is not a JSON object");
    return reply;
}

std::optional<std::string> TextIn(const nlohmann::json& object, const char* key) {
    const nlohmann::json* member = MemberOf(object, key);
    if (!member)
        return std::nullopt;
    if (!member->is_string())
        throw BadReply(fmt::format("\"{}\" is not a text", key));
    const auto& text = member->get_ref<const std::string&>();
    size_t length = std::min(text.size(), LONGEST_TEXT);
    // The cut must not split a UTF-8 character. If a two-byte character starts at byte 127,
    // position 128 is its second byte, so the length falls back to 127. For a shorter text, the
    // position is the closing null and nothing is lost.
    while (length > 0 && ContinuesCharacter(text[length]))
        --length;
    return text.substr(0, length);
}

std::optional<int> NumberIn(const nlohmann::json& object, const char* key) {
    const nlohmann::json* member = MemberOf(object, key);
    if (!member)
        return std::nullopt;
    // The fraction goes before the comparison, so 2147483647.9 passes and becomes 2147483647,
    // while 2147483648 throws. The check has to precede the cast, which is undefined for a double
    // outside the range of int.
    if (!member->is_number() || std::abs(std::trunc(member->get<double>())) > INT32_MAX)
        throw BadReply(fmt::format("\"{}\" is not a number of 32 bits", key));
    return static_cast<int>(member->get<double>());
}

std::optional<RecordList<ScoreEntry>> RowsIn(const nlohmann::json& reply, LeaderBoardLeague& parent) {
    const nlohmann::json* results = MemberOf(reply, "results");
    if (!results)
        return std::nullopt;
    if (!results->is_array() || results->size() > MOST_ROWS)
        throw BadReply(fmt::format("\"results\" is not a list of up to {} rows", MOST_ROWS));
    RecordList<ScoreEntry> rows;
    for (const nlohmann::json& row : *results) {
        if (!row.is_object())
            throw BadReply("a row is not an object");
        // Rows gather in a local list, so if a later row throws, the parent's own table is
        // untouched.
        rows.push_back(std::make_unique<ScoreEntry>(parent, row));
    }
    return rows;
}

std::optional<int> FetchDelayIn(const HttpFields& headers) {
    std::optional<int> delay;
    for (const auto& [name, value] : headers) {
        int milliseconds = 0;
        const char* end = value.data() + value.size();
        // The whole value must be digits: "90000ms" stops early and is refused. A number too large
        // for int leaves milliseconds at 0, which the minimum then refuses. If the header occurs
        // more than once, the last usable value counts.
        if (name == FETCH_DELAY_HEADER && std::from_chars(value.data(), end, milliseconds).ptr == end &&
            milliseconds >= SHORTEST_FETCH_DELAY_MS)
            delay = milliseconds;
    }
    return delay;
}

bool CameThrough(const HttpReply& reply) {
    if (reply.failure != HttpReply::Failure::None)
        Log::Warning("Internet error Satats {}", reply.error);
    return reply.failure == HttpReply::Failure::None;
}

}  // namespace ScoreProtocol
