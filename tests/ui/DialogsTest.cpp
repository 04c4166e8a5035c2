/*
 * Drives the dialogs and toasts as a player would, with taps and the back key, and compares which
 * of them are shown and which callbacks ran. Callbacks made by Marks leave their letter in mRan,
 * so an answer that counts twice or not at all can be seen there. Animations take time, so the
 * tests settle or wait before they tap or look for objects that should be gone.
 */
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/input/Pointers.h"
#include "platform/Platform.h"
#include "support/DialogTest.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/messages/Toaster.h"

namespace {

using DialogsTest = DialogTest;
using Toasts = DialogTest;

TEST_F(DialogsTest, TheBackKeyClosesTheNewestDialogThatAllowsIt) {
    Manager().InviteToRate();
    Manager().ShowOkDialog("Hello");
    Manager().InviteToRate();
    Manager().CreateAndShowAgeSelectDialog({});
    // The second invitation adds no second copy, so three dialogs are listed after four calls.
    EXPECT_EQ(Shown(), (Names{"InviteToRateDialog", "OkDialog", "AgeSelectionDialog"}));
    mGame.Press(Key::Escape);
    // The age selection is the newest but refuses the back key, so the one beneath it closes
    // instead.
    EXPECT_EQ(Shown(), (Names{"InviteToRateDialog", "AgeSelectionDialog"}));
    mGame.Press(Key::Escape);
    EXPECT_EQ(Shown(), Names{"AgeSelectionDialog"});
    // Nothing that may be closed is left, although the age selection is still shown.
    EXPECT_FALSE(Dialogs::CloseVisibleDialog());
}

TEST_F(DialogsTest, DialogsThatAreGoneAreSkipped) {
    Manager().InviteToRate();
    Manager().ShowOkDialog("Doomed");
    // Destroyed without being closed, so the call below has to pass over it and close the
    // invitation.
    mGame.Find("OkDialog").Destroy();
    mGame.Frames();
    EXPECT_TRUE(Dialogs::CloseVisibleDialog());
    EXPECT_EQ(Shown(), Names());

    // This scene gives Dialogs another prefab for the skip level dialog, so the calls below run on
    // a plain OkDialog.
    mGame.WriteAsset("Scenes/Help.json", R"({"children": {"Dialogs": {"base": "Prefabs/Managers/Dialogs",
        "components": {"Dialogs": {"mSkipLevelDialog": "Prefabs/Dialogs/OkDialog"}}}}})");
    Manager().InviteToRate();
    mGame.LoadScene("Help");
    // The invitation belonged to the scene before and must not be found any more.
    EXPECT_FALSE(Dialogs::CloseVisibleDialog());
    Manager().CreateAndShowSkipLevelDialog();
    Dialogs::CloseVisibleDialog();
    // Long enough for the closed copy to be gone, so the next call has to cope with a dialog that
    // no longer exists. A new one must still open and close after that.
    mGame.Wait(1.1);
    Manager().CloseSkipLeveDialog();
    Manager().CreateAndShowSkipLevelDialog();
    Manager().CloseSkipLeveDialog();
    EXPECT_EQ(Shown(), Names());
}

TEST_F(DialogsTest, CopiesAreDestroyedAfterTheyCloseAndSceneObjectsStay) {
    for (int i = 0; i < 3; ++i)
        Manager().ShowOkDialog("One of three");
    Dialogs::ShowYesNoDialog("Sure?", Marks('y'), Marks('n'), false);
    // Closes one of the three copies with arguments of its own. It is gone once things settle,
    // while the two closed below stay for a moment longer, hence the count of 2 and then 0.
    mGame.Find<Dialog>("OkDialog").Close(true, false, false);
    Manager().CloseAllDialogs();
    EXPECT_EQ(Shown(), Names());
    Settle();
    EXPECT_EQ(mGame.FindAll("OkDialog").size(), 2);
    mGame.Wait(0.6);
    EXPECT_EQ(mGame.FindAll("OkDialog").size(), 0);
    // The question dialog is part of the scene, so its button can still be found but not reached.
    EXPECT_EQ(Pointers::ReachOf(mGame.Find("Yes")).verdict, Pointers::Reach::Verdict::Hidden);
    // Closing everything is not an answer, so neither callback may run.
    EXPECT_EQ(mRan, "");
}

TEST_F(DialogsTest, AnAnswerCountsOnceAndOnlyForTheLatestQuestion) {
    Dialogs::ShowYesNoDialog("First?", Marks('1'), {}, true);
    // Takes over the same dialog before the first question is answered. The last argument forbids
    // dismissal, so the click outside has no effect and the close button is hidden.
    Dialogs::ShowYesNoDialog("Second?", Marks('2'), {}, false);
    Settle();
    mGame.Click({5, 5});
    EXPECT_FALSE(mGame.Find("YesNoDialog/Panel/Close").IsActive());
    const Vec2 yes = mGame.PointOf("Yes");
    mGame.Click(yes);
    // The dialog is already closing by now, and the second click must not answer again.
    mGame.Click(yes);
    EXPECT_EQ(mRan, "2");

    // Here a question is asked from within the answer to another. Closing the third must not take
    // the fourth down with it.
    Dialogs::ShowYesNoDialog(
        "Third?", {}, [&] { Dialogs::ShowYesNoDialog("Fourth?", Marks('4'), Marks('4'), true); }, true);
    Settle();
    mGame.Tap("No");
    EXPECT_EQ(Shown(), Names{"YesNoDialog"});
    Settle();
    mGame.Click({5, 5});
    EXPECT_EQ(Shown(), Names());
    // The fourth was dismissed with a click outside, which runs neither of its callbacks.
    EXPECT_EQ(mRan, "2");
}

TEST_F(DialogsTest, TheBuyGameOfferNeedsANetworkAndReportsWhereItCameFrom) {
    Manager().ShowBuyGameDialog("test");
    Settle();
    mGame.Tap("BuyGameDialog/Panel/Buy");
    // Two events have to carry the source by now, after the offer was shown and its button tapped.
    EXPECT_THAT(mEvents.Lines(), testing::Contains(testing::HasSubstr("source=test")).Times(2));
    Manager().HideBuyGameDialog();

    // Without a network the offer is replaced by a message that says so.
    ThePlatform().device.isNetworkReachable = [] { return false; };
    Manager().ShowBuyGameDialog("test");
    EXPECT_EQ(Shown(), Names{"OkDialog"});
    EXPECT_EQ(mGame.Find<Text>("OkDialog/Panel/Message").GetText(),
              LocalizationManager::GetString("action_need_internet"));
}

TEST_F(DialogsTest, TheGemPanelKeepsTheClickabilityItWasShownWith) {
    Manager().ShowHideCurrencyPanel(true, false);
    // The panel is already up, so asking for a clickable one changes nothing until it has been
    // hidden.
    Manager().ShowHideCurrencyPanel(true, true);
    Settle();
    EXPECT_EQ(mGame.Find<CanvasGroup>("CurrencyPanel").Alpha(), 1);
    EXPECT_FALSE(mGame.Find<Button>("CurrencyPanel/Gems").IsInteractable() || mGame.Find("Gems/Plus").IsActive());
    Manager().ShowHideCurrencyPanel(false, false);
    Settle();
    EXPECT_FALSE(mGame.Find("CurrencyPanel/Gems").IsActive());
}

TEST_F(Toasts, EachKindEndsInItsOwnWay) {
    const struct {
        // In the strings # means visible. "#." survives the touch and then times out, ".." goes at
        // the touch and "##" stays through both. The blocking toast has to come last, because the
        // taps after the loop need one that is still up.
        bool autoHide, blocking;
        const char* visible;  // after a touch elsewhere, then after a while
    } cases[] = {{true, false, "#."}, {false, false, ".."}, {false, true, "##"}};
    for (const auto& [autoHide, blocking, visible] : cases) {
        Manager().Toast("Hello", autoHide, blocking, false, Marks('c'), 0);
        Settle();
        mGame.Click({5, 500});
        std::string seen(1, Toaster::sInstance->IsVisible() ? '#' : '.');
        mGame.Wait(3);
        EXPECT_EQ(seen + (Toaster::sInstance->IsVisible() ? '#' : '.'), visible);
        EXPECT_EQ(Pointers::IsOverUi(), blocking);
    }
    const Vec2 toast = mGame.PointOf("Root/Toast");
    mGame.Click(toast);
    mGame.Click(toast);
    // All three toasts had the callback, but one letter was written: neither time nor a touch
    // elsewhere runs it, and a second tap does not run it again.
    EXPECT_EQ(mRan, "c");
    EXPECT_FALSE(Toaster::sInstance->IsVisible());
}

TEST_F(Toasts, OneAtATimeAndAnOldTimerLeavesALaterToastAlone) {
    Manager().Toast("First", true, false, false, {}, 2);
    mGame.Wait(1);
    // Asked for while another toast is up, so it is discarded and not queued.
    Manager().Toast("Dropped");
    mGame.Wait(2);
    EXPECT_EQ(mGame.Find<Text>("Toast/Message").GetText(), "First");

    mGame.Tap("Root/Toast");
    Manager().Toast("Second", true, false, true, {}, 0);
    // The first toast was tapped away and its timer may still be pending. If that timer could hide
    // a later toast, the second would be gone by now, whereas it has to last until its own time is
    // up, within the next second.
    mGame.Wait(4.5);
    EXPECT_TRUE(Toaster::sInstance->IsVisible());
    mGame.Wait(1);
    EXPECT_FALSE(Toaster::sInstance->IsVisible());
}

}  // namespace
