#pragma once

#include <vector>

#include "platform/AudioOutput.h"

struct OpenAlContext;

/// The sound card. Without one there are no voices, and the game is silent.
class OpenAlOutput : public AudioOutput {
public:
    OpenAlOutput();

    std::unique_ptr<Voice> NewVoice() override;

protected:
    explicit OpenAlOutput(std::shared_ptr<OpenAlContext> context) : mContext(std::move(context)) {}

    std::shared_ptr<OpenAlContext> mContext;
};

/// Mixes into memory, when asked to and as fast as it can.
class LoopbackOutput : public OpenAlOutput {
public:
    static constexpr SampleFormat FORMAT{2, 48000};

    LoopbackOutput();

    /// The next `frames` frames, left and right in turn, each in -1..1 unless the mix is too loud.
    std::vector<float> Mix(int frames);
};
