#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

enum class AdFormat { Interstitial, Rewarded };

struct AdRequest {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    std::map<std::string, std::string> extras;
};

/// One that has loaded. It can be shown once.
struct Ad {
    AdFormat format = AdFormat::Interstitial;
    int id = 0;
};

/// A network of full-screen ads, with its consent service. Every answer comes later, never from inside the call.
class AdNetwork {
public:
    /// The ad and the network's response, or no ad and the error.
    using OnLoad = std::function<void(std::optional<Ad>, const std::string& message)>;
    /// Empty when all went well.
    using OnError = std::function<void(const std::string& error)>;
    using OnAdvertisingId = std::function<void(const std::string& id, bool trackingAllowed, const std::string& error)>;

    /// A showing ends with `closed` or with `failed`. A reward comes before the close.
    struct Showing {
        std::function<void(const std::string& item, int amount)> rewarded;
        std::function<void()> closed;
        OnError failed;
    };

    virtual ~AdNetwork() = default;

    virtual void Initialize() = 0;
    virtual void SetChildDirected(bool childDirected) = 0;  ///< For the requests that follow.
    virtual void SetVolume(float volume) = 0;
    virtual void Load(const AdRequest& request, OnLoad done) = 0;
    virtual void Show(Ad ad, Showing showing) = 0;
    virtual void RequestAdvertisingId(OnAdvertisingId done) = 0;

    virtual void UpdateConsent(bool underAgeOfConsent, OnError done) = 0;
    virtual bool HasConsentForm() const = 0;
    virtual bool IsConsentRequired() const = 0;
    virtual void LoadConsentForm(OnError done) = 0;
    virtual void ShowConsentForm(OnError dismissed) = 0;
};
