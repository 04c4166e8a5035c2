#pragma once

#include <memory>

class AudioClip;
class ClipDecoder;
class MixerGroup;
class Voice;

/// Plays one clip at a time, from no place in particular. What it does is heard from the end of the frame.
/// Whether it is playing follows the platform's clock, so the answer is the same with and without a sound card.
class AudioSource {
public:
    /// `group`, if any, must outlive the source.
    explicit AudioSource(const MixerGroup* group = nullptr);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    void Play(std::shared_ptr<const AudioClip> clip, bool loop = false);  ///< From its start. Null only stops.
    void Stop();
    void Pause();
    void Resume();  ///< Only what is paused.

    bool IsPlaying() const;  ///< False while paused.
    const AudioClip* Clip() const { return mClip.get(); }

    float Volume() const { return mVolume; }  ///< 0..1; 1 at first.
    void SetVolume(float volume);

    static void UpdateAll();

private:
    enum class State { Stopped, Playing, Paused };

    void Update();
    void Feed();

    const MixerGroup* mMixerGroup;
    std::shared_ptr<const AudioClip> mClip;
    std::unique_ptr<ClipDecoder> mDecoder;  // while there is more to decode
    std::unique_ptr<Voice> mVoice;
    State mState = State::Stopped;
    bool mLoops = false;
    float mVolume = 1;
    double mStartedAt = 0;  // on the mixer's clock, had it never been paused
    double mPausedAt = 0;
};
