/*
 * Opens the dialogs, menus and level screens in each supported language and measures them in three
 * window shapes. ExpectToFit does the measuring: texts must be filled in, fit and be large enough,
 * and controls must lie on the screen and be wide enough to touch. Layout can be judged only once
 * animations are over, so the tests wait before each check. The catalogue of dialogs is run twice,
 * with and without energy.
 */
#include "core/GameManager.h"
#include "engine/input/Screen.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/graphics/Text.h"
#include "level/flow/ModeTimeAttack.h"
#include "screens/results/EndLevelDialogUIV2.h"
#include "support/DialogCatalog.h"
#include "support/DialogTest.h"
#include "support/Progress.h"
#include "support/WorldLevels.h"
#include "support/drive/Commands.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/tutorials/DialogSystemManager.h"

namespace {

constexpr Int2 WINDOWS[] = {{540, 1260}, {540, 960}, {1280, 720}};  // 9:21, 9:16, 16:9
constexpr float SMALLEST_TEXT = 36;                                 // canvas units
constexpr float NARROWEST_TARGET = 130;

class EveryDialog : public DialogTest {
protected:
    using DialogTest::DialogTest;

    /// What a scroll view holds is allowed to lie beyond it.
    static void ExpectOnScreen(const Widget& widget) {
        // One pixel is allowed on each side so that rounding does not fail a widget that touches
        // the edge. A 540 by 960 window accepts values from -1 to 541 across and to 961 down.
        const Rect screen{Vec2{-1}, Vec2(Screen::Size() + 1)};
        // Inside a clipping view the view's own rectangle is tested in place of the widget's.
        const Rect rect = Widgets::InheritedBy(widget.GetObject()).clip.value_or(widget.GetRect().ScreenRect());
        EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << widget.GetObject().Path();
    }

    static void ExpectReadable(Text& text) {
        SCOPED_TRACE(text.GetObject().Path() + ": " + text.GetText());
        EXPECT_FALSE(text.GetText().empty() || text.GetText().starts_with("missing") ||
                     text.GetText().starts_with("["));
        // The length of words and the glyphs needed differ by language and the room by window, so
        // one pass in one setting would prove little.
        EXPECT_FALSE(text.Layout().Overflows() || text.Layout().LacksGlyph());
        EXPECT_GE(text.Layout().FittedSize(), SMALLEST_TEXT);
        ExpectOnScreen(text);
    }

    void Check(const CatalogEntry& entry) {
        entry.open(Manager());
        Settle();
        mGame.Wait(entry.extraSeconds);
        // Exactly one dialog may be open, or the wrong one could be measured. It also makes sure
        // that front() has something to return.
        ASSERT_EQ(OpenDialogs().size(), 1);
        ExpectToFit(*OpenDialogs().front());
        // The next entry needs an empty screen to pass the count above.
        CloseOpenDialogs();
    }

    void ExpectToFit(const SceneObject& dialog) {
        // The window is left at the last size, 1280 by 720, so what follows a call, taps included,
        // happens in a landscape window.
        for (const Int2 window : WINDOWS) {
            SCOPED_TRACE(fmt::format("at {}x{}", window.x, window.y));
            mGame.Resize(window);
            for (Text* text : dialog.GetComponentsInChildren<Text>())
                ExpectReadable(*text);
            for (const Control* control : dialog.GetComponentsInChildren<Control>()) {
                ExpectOnScreen(*control);
                EXPECT_GE(control->GetRect().Size().x, NARROWEST_TARGET) << control->GetObject().Path();
            }
        }
    }

    void CheckAll() {
        for (const LocalizationManager::SupportedLanguage& language : LocalizationManager::GetSupportedLanguage()) {
            // The language is changed while no dialog is open, so the texts are those a dialog
            // gets when it opens.
            LocalizationManager::ChangeLanguage(language.mIso2, true);
            for (const CatalogEntry& entry : DialogCatalog()) {
                SCOPED_TRACE(fmt::format("{} in {}", entry.name, language.mIso2));
                Check(entry);
            }
        }
    }
};

class EveryDialogWithoutEnergy : public EveryDialog {
protected:
    // Energy has to be chosen when the fixture is built, hence a second class for the same checks.
    EveryDialogWithoutEnergy() : EveryDialog(Energy::Off) {}
};

TEST_F(EveryDialog, FitsInEveryLanguageAndWindow) {
    CheckAll();
}

TEST_F(EveryDialog, TheMenusSettingsAndConversationsFitToo) {
    CompleteUpTo("Wood_Start", false);
    GameManager::sInstance->CloudInit({});
    for (const LocalizationManager::SupportedLanguage& language : LocalizationManager::GetSupportedLanguage()) {
        SCOPED_TRACE(language.mIso2);
        LocalizationManager::ChangeLanguage(language.mIso2, true);
        // Loading the scene anew for each language also clears away the settings left open by the
        // round before.
        mGame.LoadScene("Menu");
        mGame.Wait(2);
        for (const char* id : {"ArcadeTuto", "MapTuto"}) {
            DialogSystemManager::sInstance->ShowDialog(id);
            for (const char* box : {"LeftBox", "RightBox"}) {
                mGame.Wait(0.5);
                ExpectToFit(mGame.Find(box));
                // A click near the corner moves the conversation on, so the boxes have to be
                // checked in the order in which they speak.
                mGame.Click({10, 10});
            }
        }
        Script(mGame, "tap Top/Settings; wait 1.5");
        ExpectToFit(mGame.Find("SettingsScreen/Sheet"));
        // The credits are reached from the settings sheet, so this has to follow the step above.
        Script(mGame, "tap About; wait 1.5");
        ExpectToFit(mGame.Find("Sheet/Credits"));
    }
}

TEST_F(EveryDialog, TheLevelsOwnScreensFitToo) {
    for (const LocalizationManager::SupportedLanguage& language : LocalizationManager::GetSupportedLanguage()) {
        SCOPED_TRACE(language.mIso2);
        LocalizationManager::ChangeLanguage(language.mIso2, true);
        // Set before the level is entered, because the last check of the round goes through
        // ModeTimeAttack.
        LevelManager::sGameMode = LevelManager::eGameMode::TimeAttack;
        EnterWorldLevel(mGame, "Wood_Start", 3, {"S 0k E"});
        Settle();
        ExpectToFit(mGame.Find("Hud/Game"));

        mGame.Tap("OpenSettings");
        mGame.Wait(1);
        ExpectToFit(mGame.Find("Hud/Settings"));

        // The results are shown directly with values filled in, so the level need not be won
        // first.
        EndLevelDialogUIV2::sInstance->Show(nullptr, "128", "", true, "100.0s", true);
        mGame.Wait(2);
        ExpectToFit(mGame.Find("LevelWon"));

        // No time can be below -1, so ending the level has to bring up the screen for a run that
        // was too slow.
        ModeTimeAttack::sInstance->SetTimeObjective(-1);
        ModeTimeAttack::sInstance->LevelEnded();
        Settle();
        ExpectToFit(mGame.Find("TooSlow"));
    }
}

TEST_F(EveryDialogWithoutEnergy, FitsInEveryLanguageAndWindow) {
    CheckAll();
}

}  // namespace
