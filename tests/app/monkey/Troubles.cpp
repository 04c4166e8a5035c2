/*
 * Makes the platform's services fail at random while the game runs, drawing from a seeded stream.
 * One array of strings, shared between Troubles and the replacements it installs, holds what each
 * service does now. Install puts the replacements in and picks a first state for each service, and
 * Stir changes one now and then. HTTP, reminders, links and the network check look at the array
 * when they are called, while ads, store and games learn of a change through Apply.
 */
#include "app/monkey/Troubles.h"

#include <fmt/format.h>

#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/ads/LocalAds.h"
#include "platform/http/Http.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

using States = Troubles::States;

constexpr int STIR_ONE_IN = 25;     // acts
constexpr int WORKING_ONE_IN = 2;   // choices
constexpr int LONGEST_ANSWER = 90;  // polls, which are frames

/// The ways each service can fail, as the monkey names them.
const std::vector<std::string>& WaysToFail(Troubles::Service service) {
    // Indexed by Service, so the rows must keep the order of the enum, as must NAMES below. No row
    // may be empty, because Choose draws an index from its size.
    static const std::array<std::vector<std::string>, Troubles::SERVICES> ways = {{
        {"offline"},
        {"no fill", "cannot show"},
        {"unavailable", "decline", "defer", "noRestore"},
        {"signIn", "open", "read", "commit", "delete", "list", "achievements", "open read commit", "signIn list"},
        {"unreachable", "server error", "garbage", "wrong echo", "slow"},
        {"throws"},
        {"opens nothing"},
    }};
    return ways[service];
}

constexpr std::array NAMES{"network", "ads", "store", "games service", "score server", "reminders", "links"};

std::string FormField(const HttpRequest& request, std::string_view name) {
    for (const auto& [field, value] : request.form)
        if (field == name)
            return value;
    return {};
}

/// A score server and a geolocation service in one, which answers as its state says.
class FlakyHttp : public Http {
public:
    explicit FlakyHttp(std::shared_ptr<const States> states) : mStates(std::move(states)) {}

    std::unique_ptr<HttpExchange> Post(const HttpRequest& request) override {
        const std::string& state = (*mStates)[Troubles::ScoreServer];
        // The state is read once, when the request is made, so a later change does not touch an
        // exchange already under way.
        return std::make_unique<Exchange>(ReplyTo(request, state), state == "slow" ? LONGEST_ANSWER : 2);
    }

private:
    class Exchange : public HttpExchange {
    public:
        Exchange(HttpReply reply, int polls) : mReply(std::move(reply)), mPollsLeft(polls) {}

        // With 2 polls the first gives null and the second the reply; a slow exchange gives null
        // 89 times first. The pointer leads into the exchange and dies with it.
        const HttpReply* Poll() override { return --mPollsLeft > 0 ? nullptr : &mReply; }

    private:
        HttpReply mReply;
        int mPollsLeft;
    };

    static HttpReply ReplyTo(const HttpRequest& request, const std::string& state) {
        if (state == "unreachable")
            return {.failure = HttpReply::Failure::Connection, .error = "no route to host"};
        if (state == "server error")
            return {.failure = HttpReply::Failure::Status, .error = "status 500", .body = "Internal Server Error"};
        if (state == "garbage")
            return {.body = "<html><body>It works!</body></html>"};
        // Comes after the general failures, so those hit a country lookup too, while "wrong echo"
        // does not change its body.
        if (request.url.find("country") != std::string::npos)
            return {.body = R"({"country_code": "FR"})"};
        // A form without a "reqid" is answered with null, which keeps the body valid JSON.
        const std::string echo = state == "wrong echo" ? "12345" : FormField(request, "reqid");
        return {.body = fmt::format(R"({{"reqid": {}, "results": [{{"pna": "Noor", "scr": 1200, "pran": 3}},
                                       {{"pna": "Ines", "scr": 300, "pran": 1}}]}})",
                                    echo.empty() ? "null" : echo),
                .headers = {{"x-min-delay", "120000"}}};
    }

    std::shared_ptr<const States> mStates;
};

class FlakyReminders : public LocalNotifications {
public:
    explicit FlakyReminders(std::shared_ptr<const States> states) : mStates(std::move(states)) {}

    int Schedule(Notice notice) override {
        Check();
        return LocalNotifications::Schedule(std::move(notice));
    }

    void CancelScheduled(int id) override {
        Check();
        LocalNotifications::CancelScheduled(id);
    }

private:
    // Runs before the base class is called, so a failing call schedules or cancels nothing.
    void Check() const {
        if (!(*mStates)[Troubles::Reminders].empty())
            throw std::runtime_error("the reminders are switched off");
    }

    std::shared_ptr<const States> mStates;
};

class FlakyLinks : public Links {
public:
    explicit FlakyLinks(std::shared_ptr<const States> states) : mStates(std::move(states)) {}

private:
    // Opens nothing in either case and just reports whether it would have worked.
    bool Launch(const std::string&) override { return (*mStates)[Troubles::Links].empty(); }

    std::shared_ptr<const States> mStates;
};

}  // namespace

void Troubles::Install() {
    Platform& platform = ThePlatform();
    Configuration& settings = platform.configuration;
    settings.Set("gamesService.folder", "cloud");
    settings.Set("scoreServer", "https://scores.example.com/push.php");
    settings.Set("countryLookup.first", "https://country.example.com/json/");
    settings.Set("countryLookup.second", "https://country.example.org/json");
    ::Install<FlakyHttp>(platform.http, mStates);
    ::Install<FlakyReminders>(platform.notifications, mStates);
    ::Install<FlakyLinks>(platform.links, mStates);
    // Holds the states weakly, so this function does not keep them alive. Once they are gone, the
    // network counts as reachable.
    platform.device.isNetworkReachable = [states = std::weak_ptr(mStates)] {
        const auto alive = states.lock();
        return !alive || (*alive)[Network].empty();
    };
    for (int service = 0; service < SERVICES; ++service)
        Choose(static_cast<Service>(service));
}

void Troubles::Stir() {
    // The upper bound is left out of the range, so SERVICES itself is not drawn. The service
    // chosen may land on the state it already had.
    if (mChance.Range(0, STIR_ONE_IN) == 0)
        Choose(static_cast<Service>(mChance.Range(0, SERVICES)));
}

void Troubles::Choose(Service service) {
    const std::vector<std::string>& ways = WaysToFail(service);
    // Half the choices mean working and the ways to fail share the rest, so each of the nine for
    // the games service has a chance of 1 in 18.
    const bool works = mChance.Range(0, WORKING_ONE_IN) == 0;
    (*mStates)[service] = works ? "" : ways[mChance.Range(0, static_cast<int>(ways.size()))];
    Apply(service);
}

// The rest read their state whenever they are asked.
void Troubles::Apply(Service service) {
    const std::string& state = (*mStates)[service];
    Configuration& settings = ThePlatform().configuration;
    if (service == Ads) {
        // Null when other ads are installed; the setting is written all the same. "no fill" stops
        // interstitials and videos, "cannot show" leaves them filled, and an empty state undoes
        // both.
        auto* ads = dynamic_cast<LocalAds*>(ThePlatform().ads.get());
        settings.Set("ads.fillInterstitials", state != "no fill");
        if (ads) {
            ads->mFillsVideos = state != "no fill";
            ads->mFailsToShow = state == "cannot show";
        }
    } else if (service == Store) {
        settings.Set("store.trouble", state);
    } else if (service == Games) {
        settings.Set("gamesService.failing", state);
    }
}

bool Troubles::AnyFailing() const {
    // "slow" counts as failing too, although its reply is a good one.
    return std::ranges::any_of(*mStates, [](const std::string& state) { return !state.empty(); });
}

std::string Troubles::Describe() const {
    std::string text;
    for (int service = 0; service < SERVICES; ++service)
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", NAMES[service],
                            (*mStates)[service].empty() ? "works" : (*mStates)[service]);
    return text;
}
