#pragma once

#include <cstdint>
#include <memory>
#include <span>

/// Of 16-bit samples. A frame is one sample for each channel.
struct SampleFormat {
    int channels = 1;  ///< 1 or 2
    int framesPerSecond = 44100;
};

/// Plays blocks of samples one after the other, with no gap. It stays usable after its output is gone.
class Voice {
public:
    virtual ~Voice() = default;

    /// The block sounds as soon as those before it are over. All blocks since the last `Clear` share one format.
    virtual void Queue(std::span<const int16_t> samples, SampleFormat format) = 0;
    virtual int BlocksLeft() = 0;  ///< Counting the one that sounds.
    virtual void Clear() = 0;

    virtual void SetPaused(bool paused) = 0;
    virtual void SetGain(float gain) = 0;  ///< 0..1
};

/// Mixes voices for the loudspeakers. This one has none, and so costs nothing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual std::unique_ptr<Voice> NewVoice() { return nullptr; }  ///< Null when it would not be heard.
};
