#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "platform/AudioOutput.h"

struct stb_vorbis;

/// A sound or a piece of music: an Ogg Vorbis file, mono or stereo. It stays compressed and is decoded as it plays.
/// A long one, such as music, is read from its file as it plays.
class AudioClip : public Asset {
public:
    static constexpr std::string_view EXTENSIONS[] = {".ogg"};
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);

    /// Throws `DataError` when the bytes are no such file.
    explicit AudioClip(std::string ogg);

    SampleFormat Format() const { return mFormat; }
    double Seconds() const { return static_cast<double>(mFrames) / mFormat.framesPerSecond; }

private:
    friend class ClipDecoder;

    struct OnDisk {
        std::filesystem::path file;
    };
    explicit AudioClip(OnDisk onDisk);
    void ReadFacts();

    std::string mOgg;  // empty when it is read from `mFile` as it plays
    std::filesystem::path mFile;
    SampleFormat mFormat;
    unsigned mFrames = 0;
};

/// Reads a clip's samples from its start. The clip must outlive it.
class ClipDecoder {
public:
    /// Throws `DataError` when a clip that is read from its file can no longer be read there.
    explicit ClipDecoder(const AudioClip& clip);

    /// Fills `samples`, channels in turn, and answers the filled part: less than all only at the clip's end.
    /// With `loop` there is no end.
    std::span<int16_t> Read(std::span<int16_t> samples, bool loop = false);
    void Rewind();

private:
    friend class AudioClip;

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> mVorbis;
    int mChannels;
};
