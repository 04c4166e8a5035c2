#pragma once

#include <memory>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/Component.h"
#include "ui/localization/LocalizationTools.h"
#include "ui/localization/Strings.h"

class Font;
class LocalizeText;

/// Every text that the player sees, by key, in the selected language. There is one for the whole run; in a scene it
/// stands before the texts. The language is not stored: each launch starts with the system's.
class LocalizationManager : public Component {
public:
    struct SupportedLanguage {
        std::string_view mFolderName;
        std::string_view mSystemLanguage;  ///< As the device names it.
        std::string_view mIso2 = mFolderName;

        std::string ToString() const { return std::string(mFolderName); }
    };

    static inline Ref<LocalizationManager> sInstance;

    /// The text, with each "<key>" in it replaced by that key's text. A key that the language lacks is taken from
    /// English, except in a debug build; one that is not found gives a text that says so.
    static std::string GetString(std::string_view key);

    /// The same, with the arguments in place of "{0}", "{1}" and so on; "{0:gem|gems}" is the form of the noun that
    /// argument 0, a count, takes in the selected language.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return FillSlots(GetString(key), {fmt::to_string(args)...});
    }
    static std::string FillSlots(std::string_view text, const std::vector<std::string>& values);

    /// The trimmed content or, if that is one tag, the text of its key.
    static std::string LocalizeIfNeeded(std::string_view content);

    /// The same, worked out only while `localizedContent` is empty, which so keeps its first language.
    /// No content at all reads "null".
    static const std::string& LocalizedIfNeeded(std::optional<std::string_view> content, std::string& localizedContent);

    /// By code, in any case; none is the system's language. An unknown code changes nothing.
    static void ChangeLanguage(std::optional<std::string_view> lang, bool doUpdateObjectDisplayed);
    static std::span<const SupportedLanguage> GetSupportedLanguage();
    static const SupportedLanguage& GetSupportedSystemLanguage();
    static const SupportedLanguage& GetSelectedLanguage() { return *sSelectedLanguage; }  ///< English at first.

    static void RegisterLocalizedText(LocalizeText& text);
    static void UnRegisterLocalizedText(const LocalizeText& text);

    // Null without a manager.
    static std::shared_ptr<Font> GetFontForRussian();
    static std::shared_ptr<Font> GetFontForDefault();

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::string LookUp(std::string_view key) const;
    std::string Expand(std::string_view key, std::vector<std::string_view>& open) const;
    static std::string_view PluralOf(std::string_view forms, std::string_view count);

    static const SupportedLanguage* sSelectedLanguage;

    std::shared_ptr<Font> mRussianFontForText;
    std::shared_ptr<Font> mDefaultFontForText;

    std::shared_ptr<const StringTable> mStringDictionaryEn;
    std::shared_ptr<const StringTable> mStringDictionary;
    std::vector<Ref<LocalizeText>> mLocalizedTextList;
};
