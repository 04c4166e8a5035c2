#pragma once

#include "engine/scene/Component.h"

class Button;

/// What the two end-of-level dialogs share: home, retry and next. Each goes through an ad break, and switches all
/// three off first, so that none acts twice.
class EndLevelButtons : public Component {
public:
    void Exit();
    bool ExitIfCannotContinue();  ///< Leaves when there is no energy, and answers whether it did.

    void Describe(Fields& fields) override;

    Ref<Button> mHomeButton;
    Ref<Button> mRetryButton;
    Ref<Button> mNextButton;

protected:
    using Step = void (EndLevelButtons::*)();

    static bool HasEnergy();
    static void OfferEnergy();

    /// Gives the buttons their actions. They stay off until `SetButtonsOn`.
    void BindButtons(std::function<void()> retry, std::function<void()> next);
    void SetButtonsOn(bool on);
    void RetryAfterAdBreak();
    void LoadNextAfterAdBreak();

    virtual void GiveWayToLevel() = 0;  ///< Takes the dialog away and brings the HUD back.

private:
    void AfterAdBreak(Step continuation);
    void ResumePlay();
    void _Exit();
    void _Retry();
    void _LoadNext();
    virtual void OnNoNextLevel() {}
};
