#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/Random.h"

/// The platform's services, each working or failing in a way of its own, and changing its mind now and then: the
/// network, the ads, the store, the games service with its saved games, the score server, reminders, and the links
/// that sharing opens.
class Troubles {
public:
    enum Service { Network, Ads, Store, Games, ScoreServer, Reminders, Links, SERVICES };
    /// What each service does now; empty while it works.
    using States = std::array<std::string, SERVICES>;

    explicit Troubles(uint64_t seed) : mChance(seed) {}

    /// Before the game starts: puts in the services that can fail, gives the game a games service and a score server,
    /// and picks how each behaves at first.
    void Install();
    /// Now and then changes how one service behaves.
    void Stir();

    bool AnyFailing() const;
    std::string Describe() const;

private:
    void Choose(Service service);
    void Apply(Service service);

    RandomStream mChance;
    // Shared with the services, which the platform owns.
    std::shared_ptr<States> mStates = std::make_shared<States>();
};
