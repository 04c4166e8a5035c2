/*
 * Starts the localization manager from its prefab and reads texts back through its static calls.
 * Some tests work on the string tables that are already there; the others first write small
 * strings.xml files and only then call Start, so that the manager finds them. The selected
 * language is static state shared by all calls, so a test moves through languages by calling
 * ChangeLanguage and asking for the same key again. Loading problems are checked through the error
 * log.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Platform.h"
#include "support/BareEngine.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Plurals.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Manager = LocalizationManager;

class LocalizationTest : public BareEngine {
protected:
    // The code goes into the folder name as it is written, so "en" and "RU" give values-en and
    // values-RU.
    void WriteStrings(std::string_view code, std::string_view entries) const {
        mAssets.Write(fmt::format("Resources/Values/values-{}/strings.xml", code),
                      fmt::format("<all>{}</all>", entries));
    }

    // The device language has to be set before the prefab is made, because the manager picks its
    // first language from it.
    SceneObject& Start(std::string language = "en") {
        ThePlatform().device.language = std::move(language);
        return Make(R"({"base": "Prefabs/Managers/LocalizationManager"})");
    }
};

// A noun's forms after a count, "{0:gem|gems}", are the language's own and left out.
std::multiset<std::string> SlotsAndTagsOf(const std::string& text) {
    // A slot with a colon does not match: "{0} {0:gem|gems} <ok>" gives "{0}" and "<ok>".
    static const std::regex MARK(R"(\{[^:}]*\}|<[^>]*>)");
    // A multiset lets a translation reorder its slots and tags, but still notices one that is
    // dropped or repeated.
    return {std::sregex_token_iterator(text.begin(), text.end(), MARK), std::sregex_token_iterator()};
}

// Each "{N:forms}" of the text: N, and how many forms it gives.
std::vector<std::pair<std::string, size_t>> PluralSlotsOf(const std::string& text) {
    static const std::regex PLURAL(R"(\{([^:}]*):([^}]*)\})");
    std::vector<std::pair<std::string, size_t>> slots;
    // The forms are the bars plus one, so "{0:a|b|c}" gives ("0", 3) and "{0:a}" gives ("0", 1).
    for (std::sregex_iterator at(text.begin(), text.end(), PLURAL); at != std::sregex_iterator(); ++at)
        slots.emplace_back((*at)[1], static_cast<size_t>(std::ranges::count((*at)[2].str(), '|')) + 1);
    return slots;
}

TEST_F(LocalizationTest, EveryLanguageHasEveryKeyWithTheSameSlotsAndTheFontHasItsCharacters) {
    Start();
    const StringTable english = LocalizationTools::Load("en").value();
    for (const Manager::SupportedLanguage& language : Manager::GetSupportedLanguage()) {
        const StringTable table =
            language.mIso2 == "EN" ? english : LocalizationTools::Load(language.mFolderName).value();
        // Equal size, together with the lookup of every name below, also rules out keys that ALL
        // does not list.
        EXPECT_EQ(table.size(), std::size(Localization::Strings::ALL)) << language.mIso2;
        Manager::ChangeLanguage(language.mIso2, false);
        size_t leftInEnglish = 0;
        for (const std::string_view name : Localization::Strings::ALL) {
            const std::string key(name);
            SCOPED_TRACE(language.ToString() + " " + key);
            // Has to be an ASSERT, as the at() calls below would throw for a key that is not
            // there.
            ASSERT_TRUE(table.contains(key));
            EXPECT_EQ(SlotsAndTagsOf(table.at(key)), SlotsAndTagsOf(english.at(key)));
            // SlotsAndTagsOf skips plural slots, so they are checked here: the number must also be
            // a plain slot of the English text, and there must be one form for each that the
            // language distinguishes.
            for (const auto& [slot, forms] : PluralSlotsOf(table.at(key))) {
                EXPECT_TRUE(SlotsAndTagsOf(english.at(key)).contains("{" + slot + "}")) << slot;
                EXPECT_EQ(forms, static_cast<size_t>(Plurals::FormCount(language.mFolderName))) << slot;
            }
            EXPECT_THAT(Manager::GetString(key), testing::Not(HasSubstr("missing:")));
            TextLayout layout;
            layout.Read(Manager::GetString(key), *Font::Default(), {});
            EXPECT_FALSE(layout.LacksGlyph());
            leftInEnglish += table.at(key) == english.at(key);
        }
        // Fewer than one text in twenty may equal the English one, so a table of 200 may share 9
        // but not 10. This catches a table that was copied and not translated.
        EXPECT_TRUE(language.mIso2 == "EN" || leftInEnglish < table.size() / 20) << language.mIso2;
    }
    EXPECT_THAT(mLog.Errors(), testing::IsEmpty());
}

TEST_F(LocalizationTest, StartsInTheSystemLanguageOrInEnglish) {
    // "id" is the system's code for the language listed as IN. An unsupported or empty code falls
    // back to English.
    const std::pair<const char*, const char*> cases[] = {{"id", "IN"}, {"ja", "EN"}, {"ru", "RU"}, {"", "EN"}};
    for (const auto& [system, selected] : cases) {
        Start(system).Destroy();
        EXPECT_EQ(Manager::GetSelectedLanguage().mIso2, selected) << system;
        RunFrames();
    }
    // No manager is left by now, so the key comes back in a marker instead of a text.
    EXPECT_EQ(Manager::GetString("play"), "[localize<play>]");
}

TEST_F(LocalizationTest, ReadsEscapesAndTagsAndEndsARing) {
    // "ok" appears twice, "other" is not a string element, \q is no known escape, "hen" and "egg"
    // refer to each other, and the last text ends in an open brace.
    WriteStrings("en", R"(<string name="ok">Fine</string> <string name="ok">Again</string> <other name="x">y</other>
        <string name="escapes">a\nb\\nc\u0416\t\q</string>
        <string name="tags">&lt;ok&gt;, &lt;ok&gt; &lt;b&gt; &lt;\n&gt;</string>
        <string name="hen">hen &lt;egg&gt;</string> <string name="egg">egg &lt;hen&gt;</string>
        <string name="slots">{1} {0} {2} {</string>)");
    Start();
    EXPECT_THAT(mLog.Errors(), ElementsAre("duplicate Key: ok in file: en"));
    EXPECT_EQ(Manager::GetString("escapes"), "a\nb\ncЖ\tq");
    // The first "ok" wins over its duplicate, an unknown key is named in place, and a tag around a
    // line break is left as text.
    EXPECT_EQ(Manager::GetString("tags"), "Fine, Fine missing: b for EN <\n>");
    EXPECT_EQ(Manager::GetString("x"), "missing: x for EN");
    // Expanding goes hen, egg, then hen again; the repeated key becomes nothing, which ends the
    // ring and leaves the trailing space.
    EXPECT_EQ(Manager::GetString("hen"), "hen egg ");
    // An argument that looks like a slot is not filled in again, and a slot without an argument
    // stays as written.
    EXPECT_EQ(Manager::Format("slots", "{1}", 2.5), "2.5 {1} {2} {");
    // Spaces around a lone tag are ignored, but any other text beside it keeps the whole string as
    // it is.
    EXPECT_EQ(Manager::LocalizeIfNeeded(" <ok> "), "Fine");
    EXPECT_EQ(Manager::LocalizeIfNeeded("so <ok>"), "so <ok>");
}

TEST_F(LocalizationTest, ACountTakesTheFormOfItsNounInEachLanguage) {
    WriteStrings("en", R"(<string name="gems">{0} {0:gem|gems}</string> <string name="odd">{1:one|more}</string>)");
    WriteStrings("RU", R"(<string name="gems">{0} {0:кристалл|кристалла|кристаллов}</string>)");
    WriteStrings("IN", R"(<string name="gems">{0} {0:permata}</string>)");
    Start();
    // Russian takes the first form for 1 and 21, the second for 3 and 24, and the third for 0, 5,
    // 11, 12 and 111, so the last digit alone does not decide. Indonesian has a single form.
    const struct {
        const char* language;
        int count;
        const char* reads;
    } cases[] = {
        {"en", 1, "1 gem"},          {"en", 0, "0 gems"},           {"en", 21, "21 gems"},
        {"ru", 1, "1 кристалл"},     {"ru", 21, "21 кристалл"},     {"ru", 3, "3 кристалла"},
        {"ru", 24, "24 кристалла"},  {"ru", 5, "5 кристаллов"},     {"ru", 11, "11 кристаллов"},
        {"ru", 12, "12 кристаллов"}, {"ru", 111, "111 кристаллов"}, {"ru", 0, "0 кристаллов"},
        {"IN", 1, "1 permata"},      {"IN", 40, "40 permata"},
    };
    for (const auto& [language, count, reads] : cases) {
        Manager::ChangeLanguage(language, false);
        EXPECT_EQ(Manager::Format("gems", count), reads) << language << " " << count;
    }
    Manager::ChangeLanguage("en", false);
    // An argument that is no number takes the plural form. Below, slot 1 has no argument, so its
    // forms stay unresolved.
    EXPECT_EQ(Manager::Format("gems", "many"), "many gems");
    EXPECT_EQ(Manager::Format("odd", 1), "{1:one|more}");
}

TEST_F(LocalizationTest, EnglishStandsInForWhatALanguageLacks) {
    WriteStrings("FR", R"(<string name="yes">Oui</string>)");
    WriteStrings("DE", R"(<string name="play">Spielen</strin>)");
    WriteStrings("NL", R"(<string name="play">Spelen</string><string>Ja</string>)");
    Start("fr");
    EXPECT_EQ(Manager::GetString("play"), "Play");
    // A debug build shows the gap instead of covering it with English.
    ThePlatform().device.isDebugBuild = true;
    EXPECT_EQ(Manager::GetString("play"), "missing: play for FR");
    // The debug build is still on, so "Play" here means that English replaced the broken table as
    // a whole. Even the well-formed "Spelen" entry is not used.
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
    // A label that is already gone when the language changes must not be updated any more.
    Make(label).Destroy();
    RunFrames();
    std::string cache;
    Manager::LocalizedIfNeeded("<yes>", cache);

    Manager::ChangeLanguage("ru", true);
    // An unsupported code leaves the language at Russian.
    Manager::ChangeLanguage("xx", true);
    EXPECT_EQ(text.GetText(), "Да");
    EXPECT_EQ(Manager::LocalizedIfNeeded("<yes>", cache), "Yes");
}

}  // namespace
