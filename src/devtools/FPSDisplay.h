#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Text;

/// The frame-rate overlay, "Prefabs/Dev/FPSDisplay". Its text in the file is the pattern: "{000} fps".
class FPSDisplay final : public Component {
public:
    /// A text with slots between braces, into which numbers are written in place. The braces show as spaces.
    class MutableStringUpdater {
    public:
        explicit MutableStringUpdater(std::string pattern);

        /// Right-aligned and padded with zeros. Digits that do not fit are dropped.
        void Write(int slot, int value);
        const std::string& String() const { return mString; }

    private:
        struct Argument {
            int mIndexArgument;
            size_t mIndexCharStart;
            size_t mCharLenght;
        };

        std::string mString;
        std::vector<Argument> mListArgument;
    };

    /// Two such buffers that take turns on one text.
    class TextMutable {
    public:
        explicit TextMutable(Text& text);

        void Write(int slot, int value) { mMutableString[mTextIndex].Write(slot, value); }
        void Refresh();

    private:
        std::array<MutableStringUpdater, 2> mMutableString;
        Ref<Text> mText;
        int mTextIndex = 0;  // the buffer written next
    };

    static inline Ref<FPSDisplay> sInstance;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

    int mLastFps = 0;
    bool mForceActive = false;  ///< Shown whatever the settings say.

private:
    Ref<Text> mCurrentTextComponent;
    std::optional<TextMutable> mTextMutableFPS;
    float _deltaTime = 0;  // seconds, smoothed
};
