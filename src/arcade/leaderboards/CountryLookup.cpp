/*
 * Finds the player's country by asking web services one after another until a reply comes through.
 * SendRequestCountry walks the provider list, Ask posts to one of them and CountryIn reads the
 * body. The routine yields each frame while it waits, and reports through the callback at the end.
 */
#include <nlohmann/json.hpp>

#include "arcade/leaderboards/ScoreProtocol.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace LeaderBoardsCore {
namespace {

constexpr std::array sListProviders{"countryLookup.first",
                                    "countryLookup.second"};  // The settings with their addresses.
constexpr const char* USER_AGENT = "Mozilla/5.0 (Windows NT 6.1; WOW64) ";
constexpr float PAUSE_BEFORE_NEXT_PROVIDER = 0.2f;  // Seconds.

std::optional<std::string> CountryIn(std::string_view body) {
    try {
        const nlohmann::json reply = ScoreProtocol::ParseObject(body);
        const std::optional<std::string> country = ScoreProtocol::TextIn(reply, "country");
        return country ? country : ScoreProtocol::TextIn(reply, "country_code");
    } catch (const ScoreProtocol::BadReply& error) {
        Log::Warning("Country lookup: {}", error.what());
        return std::nullopt;
    }
}

std::unique_ptr<HttpExchange> Ask(const char* provider) {
    const std::string url = ThePlatform().configuration.Text(provider);
    return url.empty() ? nullptr : ThePlatform().http->Post({.url = url, .headers = {{"user-agent", USER_AGENT}}});
}

}  // namespace

Routine SendRequestCountry(float delayS, CountryCallback callback, int indxTry) {
    std::optional<std::string> country;
    // An indxTry of 1 skips the first provider; with 2 nobody is asked, and the callback gets
    // false and an empty text.
    for (size_t index = indxTry; index < sListProviders.size(); ++index) {
        co_await Seconds(delayS);
        delayS = PAUSE_BEFORE_NEXT_PROVIDER;
        const std::unique_ptr<HttpExchange> exchange = Ask(sListProviders[index]);
        while (exchange && !exchange->Poll())
            co_await NextFrame();
        if (exchange && ScoreProtocol::CameThrough(*exchange->Poll())) {
            country = CountryIn(exchange->Poll()->body);
            // A reply that came through ends the search even if no country could be read from it.
            // A failed exchange or an empty address leads on to the next provider.
            break;
        }
    }
    if (callback)
        callback(country.has_value(), country.value_or(""));
}

}  // namespace LeaderBoardsCore
