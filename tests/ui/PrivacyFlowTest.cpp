/*
 * Walks through the consent steps as a player does: accept the terms, turn the age picker, accept
 * again. The answers are kept behind the Consent functions, so a test can store an age first to
 * skip the picker, or run the flow again to see that nothing is asked twice. Marks leaves a
 * character in mRan when the flow continues. The other tests cover the addresses of the documents
 * and the picker's snapping.
 */
#include "engine/widgets/UiRect.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/games/GamesService.h"
#include "services/consent/PrivacyPolicyAndTosConsent.h"
#include "support/DialogTest.h"
#include "support/TempFolder.h"
#include "ui/consent/AgeSelectionDialog.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"

namespace {

namespace Consent = PrivacyPolicyAndTosConsent;

class PrivacyFlow : public DialogTest {
protected:
    static constexpr float ROW_PIXELS = 60;

    // An empty local user id stands for nobody signed in.
    static bool IsSignedIn() { return !ThePlatform().games->LocalUser().id.empty(); }

    AgeSelectionDialog& Picker() const { return mGame.Find<AgeSelectionDialog>("AgeSelectionDialog"); }
    Vec2 Middle() const { return mGame.Find<UiRect>("Picker/Window").ScreenRect().Center(); }

    /// Drags the list by so many rows, and lets go without a fling.
    void Turn(float rows) {
        const Vec2 from = Middle(), to = from + Vec2{0, rows * ROW_PIXELS};
        mGame.MouseDown(from);
        mGame.Send(MouseMoveEvent{to});
        // Waiting with the button still down lets the drag's speed die away, so the release does
        // not fling the list.
        Settle();
        mGame.MouseUp(to);
    }

    // Checks the reported age and also that its row lies in the middle of the window, to a tenth
    // of a pixel.
    void ExpectRestsOn(int age) {
        Settle();
        EXPECT_EQ(Picker().GetCurrentAgeSelection(), age);
        EXPECT_NEAR(mGame.Find<UiRect>(fmt::format("Num_{}", age)).ScreenRect().Center().y, Middle().y, 0.1);
    }

    void AnswerAge(int age) {
        Settle();
        // Counts from the first row, which is no age, so the picker must not have been turned yet.
        // The next row is 3, so 17 is 15 rows on.
        Turn(static_cast<float>(age - 2));
        Settle();
        mGame.Tap("AgeSelectionDialog/Panel/Accept");
        Settle();
    }
};

TEST_F(PrivacyFlow, TermsThenAgeThenOnAndNeverAgain) {
    Manager().ShowPrivacyDialogsOrContinue(Marks('1'));
    Settle();
    // The terms cannot be closed without an answer.
    EXPECT_FALSE(Dialogs::CloseVisibleDialog());
    EXPECT_TRUE(mGame.Find("Panel/Terms").IsActive()) << "the copy that comes with the game";
    // The second click falls where the button was and must not start another step.
    const Vec2 accept = mGame.PointOf("TosDialog/Panel/Accept");
    mGame.Click(accept);
    mGame.Click(accept);
    EXPECT_EQ(Shown(), Names{"AgeSelectionDialog"});

    Settle();
    mGame.Tap("AgeSelectionDialog/Panel/Accept");
    EXPECT_FALSE(Consent::IsUserAgeSet()) << "the first row is no age";
    EXPECT_EQ(mRan, "");

    AnswerAge(17);
    EXPECT_TRUE(Consent::AllPrivacySettingsSet() && Consent::IsUserAtLeast16() && !Consent::IsUserAtLeast18());
    EXPECT_FALSE(IsSignedIn());
    // Everything is answered now, so the callback runs within the call, with no dialog and no
    // waiting.
    Manager().ShowPrivacyDialogsOrContinue(Marks('2'));
    EXPECT_EQ(mRan, "12");
    EXPECT_EQ(Shown(), Names());
}

TEST_F(PrivacyFlow, AnAdultIsSignedIn) {
    Manager().CreateAndShowAgeSelectDialog({});
    AnswerAge(18);
    EXPECT_TRUE(Consent::IsUserAtLeast18() && IsSignedIn());
}

TEST_F(PrivacyFlow, WithAnAgeStoredTheTermsAreTheOnlyStep) {
    ThePlatform().configuration.Set("makerSite", "https://example.com");
    Consent::SetIsAtLeast18(true, 30);
    Manager().ShowPrivacyDialogsOrContinue(Marks('1'));
    Settle();
    // Both links leave the dialog open, as Accept can still be tapped afterwards.
    mGame.Tap("Panel/Terms");
    mGame.Tap("Panel/Privacy");
    EXPECT_EQ(ThePlatform().links->Opened(), (Names{Consent::GetTosUrl(), Consent::GetPrivacyPolicyUrl()}));
    mGame.Tap("TosDialog/Panel/Accept");
    EXPECT_EQ(mRan, "1");
    EXPECT_EQ(Shown(), Names());
}

TEST_F(PrivacyFlow, WithoutTheMakersSiteTheTermsOpenTheGamesOwnCopyAtThePlayersLanguage) {
    const std::string shipped = FileAddress(ThePlatform().shippedDocuments / "legal.html");
    const std::string texts = ReadFile(ThePlatform().shippedDocuments / "legal.html");
    for (const char* language : {"EN", "FR", "NL", "DE", "ES", "IN", "RU", "PT"}) {
        LocalizationManager::ChangeLanguage(language, true);
        // The sections are named by the system's code, which can differ from the code used to
        // select the language.
        const std::string code(LocalizationManager::GetSelectedLanguage().mSystemLanguage);
        EXPECT_EQ(Consent::GetTosUrl(), shipped + "#terms-" + code) << language;
        EXPECT_EQ(Consent::GetPrivacyPolicyUrl(), shipped + "#privacy-" + code) << language;
        // The address alone proves little, so the document must also have a section for each
        // anchor.
        for (const char* part : {"terms-", "privacy-"})
            EXPECT_NE(texts.find("<section id=\"" + std::string(part) + code + "\""), texts.npos) << part << code;
        EXPECT_TRUE(Links().Open(Consent::GetTosUrl())) << language;
    }
    LocalizationManager::ChangeLanguage("EN", true);
}

TEST_F(PrivacyFlow, ThePickerSnapsToTheRowItWasLastLeftNear) {
    Manager().CreateAndShowAgeSelectDialog({});
    Settle();
    // 1.3 rows is nearest to row 1, which is age 3.
    Turn(1.3f);
    ExpectRestsOn(3);

    // From row 1, 4.6 more rows end near row 6, and ten more near row 16, which is age 18. The
    // pull that interrupts the glide must not lose any of the distance.
    Turn(4.6f);  // and again while it is still gliding to its row
    Turn(10);
    ExpectRestsOn(18);

    // Even a very hard fling has to end centred on a row.
    mGame.Find<ScrollView>("Picker/Ages").SetVelocity({0, 1e5f});
    ExpectRestsOn(99);
}

}  // namespace
