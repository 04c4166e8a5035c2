/*
 * Turns Ogg Vorbis files into clips and decodes them piece by piece. A clip keeps its compressed
 * bytes in memory when the file is small, or else just the path, and a decoder picks its source by
 * whether those bytes are empty. Each clip opens a decoder of its own while it is constructed, so
 * a bad file fails at loading and not at playing.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/assets/DataValue.h"

namespace {

constexpr std::uintmax_t LARGEST_HELD_BYTES = 256 * 1024;

std::string ReadWhole(const std::filesystem::path& file, std::uintmax_t size) {
    std::string bytes(size, '\0');
    std::ifstream input(file, std::ios::binary);
    if (!input.read(bytes.data(), static_cast<std::streamsize>(size)))
        throw DataError("cannot be read");
    return bytes;
}

stb_vorbis* Open(const std::string& ogg) {
    return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg.data()), static_cast<int>(ogg.size()),
                                  nullptr, nullptr);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size == 0)
        throw DataError(file.string() + ": cannot be read");
    if (size > LARGEST_HELD_BYTES)
        return std::shared_ptr<AudioClip>(new AudioClip(OnDisk{file}));
    try {
        return std::make_shared<AudioClip>(ReadWhole(file, size));
    } catch (const DataError& mistake) {
        // The constructor from bytes knows no path, so it is added here; the on-disk one puts it
        // in its own messages.
        throw DataError(file.string() + ": " + mistake.what());
    }
}

AudioClip::AudioClip(std::string ogg) : mOgg(std::move(ogg)) {
    ReadFacts();
}

AudioClip::AudioClip(OnDisk onDisk) : mFile(std::move(onDisk.file)) {
    ReadFacts();
}

void AudioClip::ReadFacts() {
    // This decoder copies the channel count before the next lines set it, so it serves for the
    // header and the length and must not be read from.
    const ClipDecoder decoder(*this);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.mVorbis.get());
    mFormat = {info.channels, static_cast<int>(info.sample_rate)};
    mFrames = stb_vorbis_stream_length_in_samples(decoder.mVorbis.get());
    if (mFormat.channels > 2 || mFrames == 0)
        throw DataError((mFile.empty() ? "" : mFile.string() + ": ") + "a clip must be mono or stereo, and not empty");
}

ClipDecoder::ClipDecoder(const AudioClip& clip)
    : mVorbis(clip.mOgg.empty() ? stb_vorbis_open_filename(clip.mFile.c_str(), nullptr, nullptr) : Open(clip.mOgg),
              stb_vorbis_close),
      mChannels(clip.mFormat.channels) {
    if (!mVorbis)
        throw DataError(clip.mOgg.empty() ? clip.mFile.string() + ": cannot be read" : "not an Ogg Vorbis file");
}

std::span<int16_t> ClipDecoder::Read(std::span<int16_t> samples, bool loop) {
    const auto decode = [this](std::span<int16_t> room) -> size_t {
        const int size = static_cast<int>(room.size());
        // stb_vorbis counts samples per channel, while `filled` counts single values: 8192 stereo
        // frames make 16384.
        return mChannels * stb_vorbis_get_samples_short_interleaved(mVorbis.get(), mChannels, room.data(), size);
    };
    size_t filled = decode(samples);
    while (loop && filled < samples.size()) {
        Rewind();
        const size_t more = decode(samples.subspan(filled));
        // A stream that yields nothing even from its start would keep the loop going forever.
        if (more == 0)
            break;
        filled += more;
    }
    return samples.first(filled);
}

void ClipDecoder::Rewind() {
    stb_vorbis_seek_start(mVorbis.get());
}
