#pragma once

#include <functional>
#include <memory>

#include "ui/dialogs/Dialog.h"

class GameItem;
struct DialogSource;

/// Base of the game's own offers, which stand in for an interstitial. What was to follow the ad break runs when the
/// player closes the offer, and at most once.
class InternalAdsDialog : public Dialog {
public:
    using Action = std::function<void()>;

    /// What the offer from that source sells, without showing it. May be null.
    static std::shared_ptr<GameItem> AttachedItemOf(const DialogSource& source);

    using Dialog::Show;
    virtual void Show(Action onAdClosedCallback);
    virtual void CloseWithCallBack() { CloseAndContinue(); }
    void CloseOnBackAction() override { CloseAndContinue(); }

    void Describe(Fields& fields) override;

    std::shared_ptr<GameItem> mAttachedItem;

protected:
    Action TakeCallback() { return std::exchange(mOnAdClosedCallback, {}); }

private:
    void CloseAndContinue();

    Action mOnAdClosedCallback;
};
