/*
 * Turns keys into text in one selected language and keeps the registered texts in step with it.
 * `OnCreate` loads the English table and then lets `ChangeLanguage` pick the system's language,
 * which swaps the current table and can refresh the listed texts. A lookup goes through
 * `GetString` to `Expand`, which resolves nested tags by recursion, and `FillSlots` puts in
 * arguments afterwards. The static functions reach the tables through `sInstance` and have an
 * answer for when there is none, while the selected language is a static that is valid from the
 * start.
 */
#include "ui/localization/LocalizationManager.h"

#include <cctype>
#include <charconv>

#include "core/Surviving.h"
#include "engine/scene/Describe.h"
#include "engine/text/Font.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "ui/localization/LocalizeText.h"
#include "ui/localization/Plurals.h"

REGISTER_COMPONENT(LocalizationManager);

namespace {

using Language = LocalizationManager::SupportedLanguage;

// English must stay first, as `ENGLISH` refers to element 0. The third field defaults to the
// first, so for {"IN", "id"} the device's "id" matches, but `ChangeLanguage` knows that language
// as "IN".
constexpr Language sSupportedLanguage[] = {{"EN", "en"}, {"FR", "fr"}, {"NL", "nl"}, {"DE", "de"},
                                           {"ES", "es"}, {"IN", "id"}, {"RU", "ru"}, {"PT", "pt"}};
constexpr const Language& ENGLISH = sSupportedLanguage[0];
constexpr std::string_view ENGLISH_FILE_CODE = "en";

const Language* FindLanguage(std::string_view Language::*name, std::string_view wanted) {
    // The parameter is unsigned because `std::tolower` is undefined for negative values, which a
    // plain char above 127 can be.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const Language& language : sSupportedLanguage) {
        if (std::ranges::equal(language.*name, wanted, {}, lower, lower))
            return &language;
    }
    return nullptr;
}

/// Null for a file that is missing, malformed or empty.
std::shared_ptr<const StringTable> LoadTable(std::string_view code) {
    std::optional<StringTable> table = LocalizationTools::Load(code);
    return table && !table->empty() ? std::make_shared<const StringTable>(std::move(*table)) : nullptr;
}

/// Replaces each shortest stretch from `opening` to `closing` within a line by what `replace` makes of its inside.
template <class Replace>
std::string ReplaceBracketed(std::string_view text, char opening, char closing, Replace replace) {
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        // The search also stops at a line break, so an opening sign without its partner is copied
        // as plain text and cannot swallow the next line.
        const size_t end = text[at] == opening ? text.find_first_of(std::string{closing, '\n'}, at) : text.npos;
        if (end == text.npos || text[end] != closing) {
            result += text[at];
        } else {
            result += replace(text.substr(at + 1, end - at - 1));
            // The loop then steps past the closing sign. What was put in is not scanned again, so
            // a value that itself reads "{1}" stays as it is.
            at = end;
        }
    }
    return result;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // For blank text the search gives npos, which `min` cuts to the size; below, npos + 1 wraps to
    // 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

}  // namespace

const Language* LocalizationManager::sSelectedLanguage = &ENGLISH;

void LocalizationManager::Describe(Fields& fields) {
    FIELD(mRussianFontForText);
    FIELD(mDefaultFontForText);
}

void LocalizationManager::OnCreate() {
    if (!BecomeSurvivingInstance(*this, sInstance))
        return;
    mStringDictionaryEn = LoadTable(ENGLISH_FILE_CODE);
    // The English table has to be loaded by now, as it is the fallback. With no current table yet,
    // `ChangeLanguage` goes on even if the system's language is English, which is already
    // selected.
    ChangeLanguage(std::nullopt, false);
}

std::span<const Language> LocalizationManager::GetSupportedLanguage() {
    return sSupportedLanguage;
}

const Language& LocalizationManager::GetSupportedSystemLanguage() {
    const Language* language = FindLanguage(&Language::mSystemLanguage, ThePlatform().device.language);
    return language ? *language : ENGLISH;
}

void LocalizationManager::ChangeLanguage(std::optional<std::string_view> lang, bool doUpdateObjectDisplayed) {
    const Language* language = lang ? FindLanguage(&Language::mIso2, *lang) : &GetSupportedSystemLanguage();
    if (!sInstance || !language || (sInstance->mStringDictionary && language == sSelectedLanguage))
        return;

    sSelectedLanguage = language;
    const auto table = language == &ENGLISH ? nullptr : LoadTable(language->mFolderName);
    // If the table fails to load, the language stays selected but shows English texts, and
    // choosing it again does not retry.
    sInstance->mStringDictionary = table ? table : sInstance->mStringDictionaryEn;
    if (!doUpdateObjectDisplayed)
        return;
    // `UpdateText` must not register or unregister a text, since that would change the list during
    // this loop.
    for (LocalizeText* text : sInstance->mLocalizedTextList)
        text->UpdateText();
}

std::string LocalizationManager::GetString(std::string_view key) {
    if (!sInstance || !sInstance->mStringDictionary)
        return fmt::format("[localize<{}>]", key);
    std::vector<std::string_view> open;
    return sInstance->Expand(key, open);
}

std::string LocalizationManager::LookUp(std::string_view key) const {
    const StringTable* fallback = ThePlatform().device.isDebugBuild ? nullptr : mStringDictionaryEn.get();
    for (const StringTable* table : {mStringDictionary.get(), fallback}) {
        if (table && table->contains(key))
            return table->find(key)->second;
    }
    return fmt::format("missing: {} for {}", key, sSelectedLanguage->mFolderName);
}

// `open` holds the keys whose texts are being expanded. A tag that leads back to one of them is left out.
std::string LocalizationManager::Expand(std::string_view key, std::vector<std::string_view>& open) const {
    // With a = "x <b>" and b = "y <a>", the key a gives "x y ": the inner a is still open and
    // becomes empty. Keys are popped when done, so one text may use the same tag twice.
    if (std::ranges::find(open, key) != open.end()) {
        Log::Error("The text of {} holds its own tag", key);
        return "";
    }
    open.push_back(key);
    // The looked-up string is a temporary that lives to the end of this statement, which keeps the
    // tags, views into it, valid while nested calls hold them in `open`.
    std::string text = ReplaceBracketed(LookUp(key), '<', '>', [&](std::string_view tag) { return Expand(tag, open); });
    open.pop_back();
    return text;
}

std::string LocalizationManager::FillSlots(std::string_view text, const std::vector<std::string>& values) {
    return ReplaceBracketed(text, '{', '}', [&](std::string_view slot) {
        const bool plural = slot.size() > 2 && slot[1] == ':';
        // An index is one digit, so "{0}" to "{9}" can be filled. For a character below '0' the
        // subtraction wraps to a huge number, and any index out of range puts the slot back with
        // its braces.
        const size_t index = slot.size() == 1 || plural ? static_cast<size_t>(slot[0] - '0') : values.size();
        if (index >= values.size())
            return fmt::format("{{{}}}", slot);
        return plural ? std::string(PluralOf(slot.substr(2), values[index])) : values[index];
    });
}

// `forms` is "gem|gems": the form that the selected language gives the number `count`, or the last one for a text
// that is not a whole number.
std::string_view LocalizationManager::PluralOf(std::string_view forms, std::string_view count) {
    long long number = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), number);
    // The number must use up the whole text: "3.5" stops at the point and "" fails, so both take
    // the last form.
    int form = error == std::errc() && end == count.data() + count.size()
                   ? Plurals::PluralForm(sSelectedLanguage->mFolderName, number)
                   : Plurals::FormCount(sSelectedLanguage->mFolderName) - 1;
    // Each pass drops one form from the front. In "gem|gems", form 2 of Russian stops at "gems",
    // because the last form present serves when there are too few.
    for (size_t bar = forms.find('|'); form > 0 && bar != forms.npos; bar = forms.find('|'), --form)
        forms.remove_prefix(bar + 1);
    return forms.substr(0, forms.find('|'));
}

std::string LocalizationManager::LocalizeIfNeeded(std::string_view content) {
    const std::string_view text = Trimmed(content);
    return text.starts_with('<') && text.ends_with('>') ? GetString(text.substr(1, text.size() - 2))
                                                        : std::string(text);
}

const std::string& LocalizationManager::LocalizedIfNeeded(std::optional<std::string_view> content,
                                                          std::string& localizedContent) {
    // The caller's string is the cache; clear it to get the text in a newly selected language.
    if (localizedContent.empty())
        localizedContent = content ? LocalizeIfNeeded(*content) : "null";
    return localizedContent;
}

void LocalizationManager::RegisterLocalizedText(LocalizeText& text) {
    if (sInstance)
        sInstance->mLocalizedTextList.emplace_back(&text);
}

// `ChangeLanguage` calls the listed texts without a null test, so a text has to leave the list
// before it is gone.
void LocalizationManager::UnRegisterLocalizedText(const LocalizeText& text) {
    if (sInstance)
        std::erase(sInstance->mLocalizedTextList, &text);
}

std::shared_ptr<Font> LocalizationManager::GetFontForRussian() {
    return sInstance ? sInstance->mRussianFontForText : nullptr;
}

std::shared_ptr<Font> LocalizationManager::GetFontForDefault() {
    return sInstance ? sInstance->mDefaultFontForText : nullptr;
}
