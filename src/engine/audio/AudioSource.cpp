#include "engine/audio/AudioSource.h"

#include <array>
#include <vector>

#include "engine/assets/DataValue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/math/Math.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

// A block is about a fifth of a second of stereo. Ten ride out the loading of a scene; two a frame fill up quickly
// enough, and keep the start of a sound cheap.
constexpr int SAMPLES_PER_BLOCK = 16384;
constexpr int BLOCKS_AHEAD = 10;
constexpr int BLOCKS_PER_FRAME = 2;

// Never destroyed: a source may go as late as the end of the process.
std::vector<AudioSource*>& AllSources() {
    static auto& sources = *new std::vector<AudioSource*>;
    return sources;
}

}  // namespace

AudioSource::AudioSource(const MixerGroup* group) : mMixerGroup(group) {
    AllSources().push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(AllSources(), this);
}

void AudioSource::Play(std::shared_ptr<const AudioClip> clip, bool loop) {
    Stop();
    mClip = std::move(clip);
    if (!mClip)
        return;
    mState = State::Playing;
    mLoops = loop;
    mStartedAt = Mixer::Now();
    if (!mVoice)
        mVoice = ThePlatform().audio->NewVoice();
    if (!mVoice)
        return;
    try {
        mDecoder = std::make_unique<ClipDecoder>(*mClip);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        Stop();
    }
}

void AudioSource::Stop() {
    mState = State::Stopped;
    mDecoder.reset();
    if (mVoice)
        mVoice->Clear();
}

void AudioSource::Pause() {
    if (!IsPlaying())
        return;
    mState = State::Paused;
    mPausedAt = Mixer::Now();
}

void AudioSource::Resume() {
    if (mState != State::Paused)
        return;
    mState = State::Playing;
    mStartedAt += Mixer::Now() - mPausedAt;
}

bool AudioSource::IsPlaying() const {
    return mState == State::Playing && (mLoops || Mixer::Now() - mStartedAt < mClip->Seconds());
}

void AudioSource::SetVolume(float volume) {
    mVolume = Clamp01(volume);
}

void AudioSource::UpdateAll() {
    for (AudioSource* source : AllSources())
        source->Update();
}

// The voice is a little behind the clock, so it is left to play its last blocks out.
void AudioSource::Update() {
    if (!mVoice || mState == State::Stopped)
        return;
    mVoice->SetGain(mVolume * (mMixerGroup ? mMixerGroup->Volume() : 1));
    mVoice->SetPaused(mState == State::Paused || Mixer::IsPaused());
    Feed();
}

void AudioSource::Feed() {
    for (int fed = 0; mDecoder && fed < BLOCKS_PER_FRAME && mVoice->BlocksLeft() < BLOCKS_AHEAD; ++fed) {
        std::array<int16_t, SAMPLES_PER_BLOCK> block;
        const std::span<int16_t> samples = mDecoder->Read(block, mLoops);
        if (!samples.empty())
            mVoice->Queue(samples, mClip->Format());
        if (samples.size() < block.size())
            mDecoder.reset();
    }
}
