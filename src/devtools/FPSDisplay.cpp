/*
 * Shows a smoothed frame rate by overwriting digits inside a string of fixed length. OnStart takes
 * the pattern from the text itself and makes two buffers of it. OnFrame averages the frame time
 * and, when the whole number changes, writes it into one buffer, hands that to the text and turns
 * to the other.
 */
#include "devtools/FPSDisplay.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Text.h"

REGISTER_COMPONENT(FPSDisplay);

namespace {

constexpr float SMOOTHING = 0.1f;        // the newest frame's share
constexpr float SHORTEST_FRAME = 1e-6f;  // seconds; anything less counts as no time

}  // namespace

// Slots are numbered in the order of their opening braces. In "{000} fps" slot 0 starts at index 1
// and has 3 characters. An opening brace that is never closed ends the search and stays in the
// text.
FPSDisplay::MutableStringUpdater::MutableStringUpdater(std::string pattern) : mString(std::move(pattern)) {
    int slot = 0;
    for (size_t open = mString.find('{'); open != std::string::npos; open = mString.find('{', open + 1), ++slot) {
        const size_t close = mString.find('}', open);
        if (close == std::string::npos)
            break;
        mListArgument.push_back({slot, open + 1, close - open - 1});
        mString[open] = mString[close] = ' ';
    }
}

// Fills the slot from its last digit backwards: in three places 60 becomes 060 and 1234 becomes
// 234. An unknown slot is ignored, and a negative value is written as 0.
void FPSDisplay::MutableStringUpdater::Write(int slot, int value) {
    const auto found = std::ranges::find(mListArgument, slot, &Argument::mIndexArgument);
    if (found == mListArgument.end())
        return;
    value = std::max(value, 0);
    for (size_t place = found->mCharLenght; place > 0; --place, value /= 10)
        mString[found->mIndexCharStart + place - 1] = static_cast<char>('0' + value % 10);
}

FPSDisplay::TextMutable::TextMutable(Text& text)
    : mMutableString{MutableStringUpdater(text.GetText()), MutableStringUpdater(text.GetText())}, mText(&text) {}

void FPSDisplay::TextMutable::Refresh() {
    // After the first turn, the buffer not just written holds what the text was last given, so
    // equal buffers mean that there is nothing new to show.
    if (!mText || mMutableString[0].String() == mMutableString[1].String())
        return;
    mText->SetText(mMutableString[mTextIndex].String());
    mTextIndex = 1 - mTextIndex;
}

void FPSDisplay::Describe(Fields& fields) {
    FIELD(mCurrentTextComponent);
    FIELD(mForceActive);
}

void FPSDisplay::OnStart() {
    sInstance = this;
    if (GameManager::sInstance)
        GameManager::sInstance->mCurrentFPSDisplay = this;
    if (mCurrentTextComponent)
        mTextMutableFPS.emplace(*mCurrentTextComponent);
}

void FPSDisplay::OnFrame() {
    if (!mForceActive && !(GameManager::sInstance && GameManager::sInstance->mDisplayFPS())) {
        GetObject().SetActive(false);
        return;
    }
    // Moves a tenth of the way to the newest frame: from 0.020 seconds, a frame of 0.030 gives
    // 0.021, which shows as 47 and not 33.
    _deltaTime += (Time::UnscaledDelta() - _deltaTime) * SMOOTHING;
    // Keeps the division below from a zero or nearly zero time.
    if (_deltaTime < SHORTEST_FRAME)
        return;

    const int fps = static_cast<int>(1 / _deltaTime);
    if (fps == mLastFps)
        return;
    // Kept even when there is no text to write to, because Benchmark reads it.
    mLastFps = fps;
    if (mTextMutableFPS) {
        mTextMutableFPS->Write(0, fps);
        mTextMutableFPS->Refresh();
    }
}
