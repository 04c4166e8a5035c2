#include "engine/audio/AudioClip.h"

#include <fstream>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/assets/DataValue.h"

namespace {

constexpr size_t LARGEST_HELD_BYTES = 256 * 1024;

std::string ReadOgg(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    std::string ogg(std::istreambuf_iterator<char>(input), {});
    if (input.bad() || ogg.empty())
        throw DataError(file.string() + ": cannot be read");
    return ogg;
}

stb_vorbis* Open(const std::string& ogg) {
    return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg.data()), static_cast<int>(ogg.size()),
                                  nullptr, nullptr);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    std::string ogg = ReadOgg(file);
    try {
        auto clip = std::make_shared<AudioClip>(std::move(ogg));
        if (clip->mOgg.size() > LARGEST_HELD_BYTES) {
            clip->mFile = file;
            std::string().swap(clip->mOgg);
        }
        return clip;
    } catch (const DataError& error) {
        throw DataError(file.string() + ": " + error.what());
    }
}

AudioClip::AudioClip(std::string ogg) : mOgg(std::move(ogg)) {
    const ClipDecoder decoder(*this);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.mVorbis.get());
    mFormat = {info.channels, static_cast<int>(info.sample_rate)};
    mFrames = stb_vorbis_stream_length_in_samples(decoder.mVorbis.get());
    if (mFormat.channels > 2 || mFrames == 0)
        throw DataError("a clip must be mono or stereo, and not empty");
}

ClipDecoder::ClipDecoder(const AudioClip& clip)
    : mOwnOgg(clip.mOgg.empty() ? ReadOgg(clip.mFile) : std::string()),
      mVorbis(Open(clip.mOgg.empty() ? mOwnOgg : clip.mOgg), stb_vorbis_close),
      mChannels(clip.mFormat.channels) {
    if (!mVorbis)
        throw DataError("not an Ogg Vorbis file");
}

std::span<int16_t> ClipDecoder::Read(std::span<int16_t> samples, bool loop) {
    const auto decode = [this](std::span<int16_t> room) -> size_t {
        const int size = static_cast<int>(room.size());
        return mChannels * stb_vorbis_get_samples_short_interleaved(mVorbis.get(), mChannels, room.data(), size);
    };
    size_t filled = decode(samples);
    while (loop && filled < samples.size()) {
        Rewind();
        const size_t more = decode(samples.subspan(filled));
        if (more == 0)
            break;
        filled += more;
    }
    return samples.first(filled);
}

void ClipDecoder::Rewind() {
    stb_vorbis_seek_start(mVorbis.get());
}
