/*
 * Records the game's sound by installing an output that mixes on request, then running frames and
 * asking it for one frame's share of sound after each.
 */
#include "support/Ear.h"

#include <cmath>

#include "platform/Platform.h"
#include "platform/desktop/OpenAlOutput.h"

namespace {

constexpr int FRAME_RATE = 60;

}  // namespace

float Recording::Peak() const {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Samples of the channels alternate, so the neighbour in time is one channel count back. A
// recording of a single step or less gives 0.
float Recording::LargestStep() const {
    constexpr size_t CHANNELS = LoopbackOutput::FORMAT.channels;
    float step = 0;
    for (size_t i = CHANNELS; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - CHANNELS]));
    return step;
}

Ear::Ear(std::function<void()> frame)
    : mOutput(Install<LoopbackOutput>(ThePlatform().audio)), mFrame(std::move(frame)) {}

Recording Ear::Listen(double seconds) {
    Recording recording;
    // Rounded to whole frames: 0.51 s is 30.6 frames and runs 31.
    for (long frames = std::lround(seconds * FRAME_RATE); frames > 0; --frames) {
        mFrame();
        const std::vector<float> mix = mOutput.Mix(LoopbackOutput::FORMAT.framesPerSecond / FRAME_RATE);
        recording.samples.insert(recording.samples.end(), mix.begin(), mix.end());
    }
    return recording;
}
