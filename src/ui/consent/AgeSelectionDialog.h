#pragma once

#include <functional>
#include <optional>

#include "ui/dialogs/Dialog.h"

class Button;
class ScrollView;
class Template;

/// Asks the player's age with a list that snaps to its rows. It starts on a row "-", which cannot be accepted, so that
/// it suggests no answer. Row k after that stands for the age k + 2.
class AgeSelectionDialog : public Dialog {
public:
    static constexpr int MIN_AGE = 3;
    static constexpr int MAX_AGE = 99;

    using Dialog::Show;
    void Show(std::function<void()> onAgeSelected);

    void ValidateAge();
    void ChangeDrag(bool dragStatus);

    int GetCurrentIndexSelection() const;  ///< The row in the middle.
    int GetCurrentAgeSelection() const;    ///< -1 when that is no age.

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void Setup();
    void AddRow(int index, float firstY);
    void Snap();
    void RestOn(int index);
    UiRect* Content() const;

    Ref<ScrollView> mScrollViewRect;
    std::shared_ptr<Template> mNumberTemplate;
    Ref<Button> mAcceptButton;
    float mVelocityThreasholdForSnap = 200;  // canvas units a second

    std::function<void()> mCloseCallBack;
    float mNumberHeight = 0;  // from one row to the next
    bool mVelocityCancelledOnce = false;
    bool mUserDrag = false;
    std::optional<int> mTargetIndex;
    float mTargetDeltaSign = 0;  // the way in which the snap approaches its row
};
