/*
 * Plays blocks of samples through OpenAL, either on the sound card or into memory; the two outputs
 * differ in how they open the device. Each voice has one source, wraps every queued block in a
 * buffer of its own, and deletes the played ones during later calls. The current context is shared
 * by the whole process, so a voice makes its own current before it touches its source.
 */
#include "platform/desktop/OpenAlOutput.h"

#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/Log.h"

/// Shared by the output and its voices, so that it closes after the last of them.
struct OpenAlContext {
    OpenAlContext(ALCdevice* openDevice, const ALCint* attributes)
        : device(openDevice), context(device ? alcCreateContext(device, attributes) : nullptr) {}
    OpenAlContext(const OpenAlContext&) = delete;

    ~OpenAlContext() {
        // The order matters: OpenAL refuses to close a device that still has a context.
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    void MakeCurrent() const {
        if (alcGetCurrentContext() != context)
            alcMakeContextCurrent(context);
    }

    // Must stay declared before `context`, whose initialiser reads it. Either is null if it could
    // not be opened.
    ALCdevice* device;
    ALCcontext* context;
};

namespace {

class OpenAlVoice : public Voice {
public:
    explicit OpenAlVoice(std::shared_ptr<OpenAlContext> context) : mContext(std::move(context)) {
        mContext->MakeCurrent();
        alGenSources(1, &mSource);
        // Stereo is already mixed as it should sound; it must not go through virtual loudspeakers.
        alSourcei(mSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    ~OpenAlVoice() override {
        // Takes the buffers off the source and deletes them; deleting the source alone would leave
        // them allocated.
        OpenAlVoice::Clear();
        alDeleteSources(1, &mSource);
    }

    void Queue(std::span<const int16_t> samples, SampleFormat format) override {
        DropPlayedBlocks();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples here, so the caller may reuse its memory after the call.
        alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), format.framesPerSecond);
        alSourceQueueBuffers(mSource, 1, &buffer);
        // Starts a new source, and also one that ran dry because this block came late.
        PlayIfDue();
    }

    int BlocksLeft() override {
        DropPlayedBlocks();
        return Property(AL_BUFFERS_QUEUED);
    }

    // Leaves `mPaused` alone, so a paused voice stays paused when it is filled again.
    void Clear() override {
        mContext->MakeCurrent();
        // Only a source that has been started counts its blocks as played when it is stopped.
        if (Property(AL_SOURCE_STATE) == AL_INITIAL)
            alSourcePlay(mSource);
        // Stopping marks all queued blocks as played, so the next line removes every one and
        // rewinds the source.
        alSourceStop(mSource);
        DropPlayedBlocks();
    }

    void SetPaused(bool paused) override {
        DropPlayedBlocks();
        mPaused = paused;
        paused ? alSourcePause(mSource) : PlayIfDue();
    }

    void SetGain(float gain) override {
        mContext->MakeCurrent();
        alSourcef(mSource, AL_GAIN, gain);
    }

private:
    ALint Property(ALenum name) const {
        ALint value = 0;
        alGetSourcei(mSource, name, &value);
        return value;
    }

    void PlayIfDue() {
        if (!mPaused && Property(AL_SOURCE_STATE) != AL_PLAYING && Property(AL_BUFFERS_QUEUED) > 0)
            alSourcePlay(mSource);
    }

    void DropPlayedBlocks() {
        mContext->MakeCurrent();
        // Played blocks are at the front of the queue and come off one at a time, oldest first.
        // The count is read once; a block that finishes meanwhile waits for the next call.
        for (int played = Property(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(mSource, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
        // A stopped source would count the next block as played already.
        if (Property(AL_SOURCE_STATE) == AL_STOPPED && Property(AL_BUFFERS_QUEUED) == 0)
            alSourceRewind(mSource);
    }

    std::shared_ptr<OpenAlContext> mContext;
    ALuint mSource = 0;
    bool mPaused = false;
};

std::shared_ptr<OpenAlContext> OpenSoundCard() {
    auto context = std::make_shared<OpenAlContext>(alcOpenDevice(nullptr), nullptr);
    if (!context->context)
        Log::Info("There is no sound card; the game will be silent");
    return context;
}

std::shared_ptr<OpenAlContext> OpenLoopback() {
    // The final 0 keeps a value that the environment already has.
    setenv("ALSOFT_DRIVERS", "null", 0);  // Spares OpenAL its search for a sound server.
    // clang-format off
    constexpr ALCint ATTRIBUTES[] = {
        ALC_FREQUENCY, LoopbackOutput::FORMAT.framesPerSecond,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        0};
    // clang-format on
    return std::make_shared<OpenAlContext>(alcLoopbackOpenDeviceSOFT(nullptr), ATTRIBUTES);
}

}  // namespace

OpenAlOutput::OpenAlOutput() : OpenAlOutput(OpenSoundCard()) {}

std::unique_ptr<Voice> OpenAlOutput::NewVoice() {
    // Callers must expect null, which is the answer when there is no context.
    return mContext->context ? std::make_unique<OpenAlVoice>(mContext) : nullptr;
}

LoopbackOutput::LoopbackOutput() : OpenAlOutput(OpenLoopback()) {}

std::vector<float> LoopbackOutput::Mix(int frames) {
    // Starts as zeros, so without a context the result is silence of the right length. 480 frames
    // make 960 values, which is 10 ms.
    std::vector<float> samples(frames * FORMAT.channels);
    if (mContext->context)
        alcRenderSamplesSOFT(mContext->device, samples.data(), frames);
    return samples;
}
