/*
 * Measures the frame rate at one quality after another and photographs each. CRSetQuality handles
 * one combination: it applies it, lets it settle, takes its readings from FPSDisplay, shows and
 * saves the result, then starts itself with the next. Anti-aliasing advances first, and the
 * resolution moves on after its last level.
 */
#include "devtools/capture/Benchmark.h"

#include <numeric>

#include "core/GameManager.h"
#include "devtools/FPSDisplay.h"
#include "devtools/capture/Screenshots.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Log.h"
#include "platform/Platform.h"

REGISTER_COMPONENT(Benchmark);

using Resolution = GameManager::EScreenResolltion;

namespace {

constexpr int HIGHEST_ANTI_ALIASING = 2;
constexpr int MIN_WIDTH = 720;
constexpr int TIMES_APPLIED = 3;
constexpr float SECONDS_TO_SETTLE = 2;
constexpr int SAMPLES = 10;
constexpr int TOLERANCE = 9;  // frames a second

int MeanOf(std::span<const int> samples) {
    // Whole-number division drops the fraction. The check for no samples prevents a division by
    // zero when SteadyRate has dropped them all.
    return samples.empty() ? 0 : std::reduce(samples.begin(), samples.end()) / static_cast<int>(samples.size());
}

std::string LabelOf(Resolution resolution) {
    const GameManager& game = *GameManager::sInstance;
    return fmt::format("{}x{} ({})", game.GetScreenWidth(resolution), game.GetScreenHeight(resolution),
                       EnumName(resolution));
}

}  // namespace

void Benchmark::Describe(Fields& fields) {
    FIELD(mResolText);
    FIELD(mAntialiasText);
    FIELD(mFpsText);
}

// With nine samples of 60 and one of 10 the mean is 55, so the 10 is dropped and 60 answered. With
// five of 30 and five of 60 the mean is 45, every sample lies 15 away, and the answer is 0.
int Benchmark::SteadyRate(std::span<const int> samples) {
    std::vector<int> retained(samples.begin(), samples.end());
    std::erase_if(retained, [mean = MeanOf(samples)](int sample) { return std::abs(sample - mean) > TOLERANCE; });
    return MeanOf(retained);
}

void Benchmark::SetResol(int resol) {
    GameManager::sInstance->SetScreenResolution(static_cast<Resolution>(resol), MIN_WIDTH);
}

void Benchmark::SetAntiAliasingLevel(int level) {
    GameManager::sInstance->SetScreenAntiAliasing(level, true);
}

Routine Benchmark::CRSetQuality(int antialias, int resol, float waitStart) {
    co_await Seconds(waitStart);
    // The end of the chain: resolutions count up from 0, and eLow is the last one tried.
    if (resol > static_cast<int>(Resolution::eLow) || !GameManager::sInstance)
        co_return;
    for (int time = 0; time < TIMES_APPLIED; ++time) {
        SetAntiAliasingLevel(antialias);
        SetResol(resol);
        co_await NextFrame();
    }
    // FPSDisplay smooths over many frames, so its number still carries the previous quality until
    // enough new frames have passed.
    co_await Seconds(SECONDS_TO_SETTLE);

    std::array<int, SAMPLES> samples{};
    for (int& sample : samples) {
        // One reading a frame. Without a display the samples stay 0, and the run goes on with a
        // rate of 0.
        sample = FPSDisplay::sInstance ? FPSDisplay::sInstance->mLastFps : 0;
        co_await NextFrame();
    }
    const std::string name = Show({SteadyRate(samples), LabelOf(static_cast<Resolution>(resol)), Rendering::Samples()});
    // Gives the new texts a frame to be drawn, so that the picture shows its own result.
    co_await NextFrame();
    try {
        SaveScreenshot(ThePlatform().files.Folder(), name + ".png");
    } catch (const FileError& error) {
        Log::Error("2{}", error.what());
    }
    // As a number, true is 1: after levels 0, 1 and 2 at resolution 0 comes level 0 at resolution
    // 1.
    const bool endsRow = antialias == HIGHEST_ANTI_ALIASING;
    StartRoutine(CRSetQuality(endsRow ? 0 : antialias + 1, resol + endsRow, 0));
}

// Answers the three lines as one name.
std::string Benchmark::Show(const Result& result) const {
    const std::string antialias = fmt::format("MSAA: {}", result.mAntiAlias);
    const std::string rate = fmt::format("FPS: {}", result.mFps);
    // A missing label is skipped, yet its line still goes into the file name.
    for (const auto& [label, text] :
         {std::pair{mResolText, result.mResol}, {mAntialiasText, antialias}, {mFpsText, rate}})
        if (label)
            label->SetText(text);
    return fmt::format("{}_{}_{}", result.mResol, antialias, rate);
}
