#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Platform.h"
#include "support/BareEngine.h"
#include "ui/localization/LocalizationManager.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Manager = LocalizationManager;

class LocalizationTest : public BareEngine {
protected:
    void WriteStrings(std::string_view code, std::string_view entries) const {
        mAssets.Write(fmt::format("Resources/Values/values-{}/strings.xml", code),
                      fmt::format("<all>{}</all>", entries));
    }

    SceneObject& Start(std::string language = "en") {
        ThePlatform().device.language = std::move(language);
        return Make(R"({"base": "Prefabs/Managers/LocalizationManager"})");
    }
};

std::multiset<std::string> SlotsAndTagsOf(const std::string& text) {
    static const std::regex MARK(R"(\{[^}]*\}|<[^>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), MARK), std::sregex_token_iterator()};
}

TEST_F(LocalizationTest, EveryLanguageHasEveryKeyWithTheSameSlotsAndTheFontHasItsCharacters) {
    Start();
    const StringTable english = LocalizationTools::Load("en").value();
    for (const Manager::SupportedLanguage& language : Manager::GetSupportedLanguage()) {
        const StringTable table =
            language.mIso2 == "EN" ? english : LocalizationTools::Load(language.mFolderName).value();
        EXPECT_EQ(table.size(), std::size(Localization::Strings::ALL)) << language.mIso2;
        Manager::ChangeLanguage(language.mIso2, false);
        size_t leftInEnglish = 0;
        for (const std::string_view name : Localization::Strings::ALL) {
            const std::string key(name);
            SCOPED_TRACE(language.ToString() + " " + key);
            ASSERT_TRUE(table.contains(key));
            EXPECT_EQ(SlotsAndTagsOf(table.at(key)), SlotsAndTagsOf(english.at(key)));
            EXPECT_THAT(Manager::GetString(key), testing::Not(HasSubstr("missing:")));
            TextLayout layout;
            layout.Read(Manager::GetString(key), *Font::Default(), {});
            EXPECT_FALSE(layout.LacksGlyph());
            leftInEnglish += table.at(key) == english.at(key);
        }
        EXPECT_TRUE(language.mIso2 == "EN" || leftInEnglish < table.size() / 20) << language.mIso2;
    }
    EXPECT_THAT(mLog.Errors(), testing::IsEmpty());
}

TEST_F(LocalizationTest, StartsInTheSystemLanguageOrInEnglish) {
    const std::pair<const char*, const char*> cases[] = {{"id", "IN"}, {"ja", "EN"}, {"ru", "RU"}, {"", "EN"}};
    for (const auto& [system, selected] : cases) {
        Start(system).Destroy();
        EXPECT_EQ(Manager::GetSelectedLanguage().mIso2, selected) << system;
        RunFrames();
    }
    EXPECT_EQ(Manager::GetString("play"), "[localize<play>]");
}

TEST_F(LocalizationTest, ReadsEscapesAndTagsAndEndsARing) {
    WriteStrings("en", R"(<string name="ok">Fine</string> <string name="ok">Again</string> <other name="x">y</other>
        <string name="escapes">a\nb\\nc\u0416\t\q</string>
        <string name="tags">&lt;ok&gt;, &lt;ok&gt; &lt;b&gt; &lt;\n&gt;</string>
        <string name="hen">hen &lt;egg&gt;</string> <string name="egg">egg &lt;hen&gt;</string>
        <string name="slots">{1} {0} {2} {</string>)");
    Start();
    EXPECT_THAT(mLog.Errors(), ElementsAre("duplicate Key: ok in file: en"));
    EXPECT_EQ(Manager::GetString("escapes"), "a\nb\ncЖ\tq");
    EXPECT_EQ(Manager::GetString("tags"), "Fine, Fine missing: b for EN <\n>");
    EXPECT_EQ(Manager::GetString("x"), "missing: x for EN");
    EXPECT_EQ(Manager::GetString("hen"), "hen egg ");
    EXPECT_EQ(Manager::Format("slots", "{1}", 2.5), "2.5 {1} {2} {");
    EXPECT_EQ(Manager::LocalizeIfNeeded(" <ok> "), "Fine");
    EXPECT_EQ(Manager::LocalizeIfNeeded("so <ok>"), "so <ok>");
}

TEST_F(LocalizationTest, EnglishStandsInForWhatALanguageLacks) {
    WriteStrings("FR", R"(<string name="yes">Oui</string>)");
    WriteStrings("DE", R"(<string name="play">Spielen</strin>)");
    WriteStrings("NL", R"(<string name="play">Spelen</string><string>Ja</string>)");
    Start("fr");
    EXPECT_EQ(Manager::GetString("play"), "Play");
    ThePlatform().device.isDebugBuild = true;
    EXPECT_EQ(Manager::GetString("play"), "missing: play for FR");
    for (const char* malformed : {"de", "nl"}) {
        Manager::ChangeLanguage(malformed, true);
        EXPECT_EQ(Manager::GetString("play"), "Play");
    }
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("values-DE"), HasSubstr("values-NL")));
}

TEST_F(LocalizationTest, BoundTextsFollowTheLanguageButCachedOnesDoNot) {
    Start();
    const char* const label = R"({"components": {"Text": {}, "LocalizeText": {"mStringKey": "yes"}}})";
    Text& text = *Make(label).GetComponent<Text>();
    Make(label).Destroy();
    RunFrames();
    std::string cache;
    Manager::LocalizedIfNeeded("<yes>", cache);

    Manager::ChangeLanguage("ru", true);
    Manager::ChangeLanguage("xx", true);
    EXPECT_EQ(text.GetText(), "Да");
    EXPECT_EQ(Manager::LocalizedIfNeeded("<yes>", cache), "Yes");
}

}  // namespace
