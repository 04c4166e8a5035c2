#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

/// Plays every sound and every piece of music, by name. It lives for the whole run. Without it, and for a name that
/// is not in its tables, the operations do nothing and answer false or 0.
class AudioManager : public Component {
public:
    struct AudioSound {
        void Describe(Fields& fields);

        std::string mName;
        std::shared_ptr<AudioClip> mAudioClip;
        float mBaseVolume = 1;
    };
    struct AudioMusic : AudioSound {};

    static constexpr float DISTANCE_VOLUME_MODIFIER_MIN = 2;   ///< Cells from the player: full volume up to here.
    static constexpr float DISTANCE_VOLUME_MODIFIER_MAX = 10;  ///< Silence from here.
    static constexpr int DEFAULT_FADE_MS = 600;

    static inline Ref<AudioManager> sAudioManager;
    static inline Ref<SceneObject> sListener;  ///< The player, while there is one.

    /// A sound asked for several times in one frame plays once, as loud as the loudest request.
    static void PlaySound(std::string_view scriptingName, float volumeScale = 1);
    /// The same, softer the further `objSrc`, if there is one, is from the player.
    static void PlaySound(std::string_view scriptingName, const SceneObject* objSrc, float volumeScale = 1);
    static void PlaySoundWithDelay(float delay, std::string scriptingName, float volumeScale = 1);

    /// Fades it in, and the present music out. Asking for the present music only resumes it. True when it plays.
    static bool PlayMusic(std::string_view scriptingName, float volumeScale = 1, bool loop = true,
                          int fadeMS = DEFAULT_FADE_MS);
    static void StopMusic(int durationFadeMS);
    static void PauseMusic(int durationFadeMS);
    static void UnPauseMusic(int durationFadeMS);
    static void UnPauseMusicDelayed(float delay, int durationFadeMS);  ///< A pause or unpause meanwhile calls it off.
    static bool IsMusicPaused();
    void CancelDelayedMusicPause();

    // Requests are counted: each needs its own release.
    static void FadeToNoMusic();
    static void FadeToBeforeNoMusic();
    static void FadeToMusicLowVolume();
    static void FadeToMusicBaseVolume();
    static bool IsMusicHeld();  ///< The requests and their releases do not add up to nothing.

    static float GetMusicVolume();  ///< 0..1
    static float GetSFXVolume();    ///< 0..1
    static bool IsMusicMuted();
    static bool IsSFXMuted();
    static void SetMusicVolume(float value, bool muted);  ///< At once, with no fade.
    static void SetSFXVolume(float value, bool muted);    ///< Sounds that are playing keep their level.

    /// Of the music that is playing or paused; empty if there is none.
    std::string_view getCurrentMusic_ScriptName() const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    /// One channel of music, with its fade. Fades run in real time, whatever the time scale.
    struct MusicSource {
        explicit MusicSource(const MixerGroup& group) : mAudioSource(&group) {}

        void initMusicFadeInOut(int durationMS);
        void fadeInMusic();
        bool fadeOutMusic(bool pauseOnly);      ///< True once it has finished.
        float fadeMusic(float from, float to);  ///< Answers how far the fade is, in 0..1.

        AudioSource mAudioSource;
        int64_t mTimeChangedMS = 0;
        int64_t mTimefadeMS = DEFAULT_FADE_MS;
        float mFadeVolume = 1;  ///< Where a fade-in ends and a fade-out starts.
    };

    struct SFXToBePlayed_Data {
        const AudioSound* mSound;
        float mVolume;
    };

    static void initAudioSource(AudioSource& source, const AudioSound& sound, float volume, bool loop);

    void QueueSound(const AudioSound& sound, float volume);
    void PlayQueuedSounds();
    AudioSource* getAudioAvailableAudioSource_SFX();
    Routine PlaySoundAfter(float delay, std::string scriptingName, float volumeScale);

    bool StartMusic(const AudioMusic& music, float volumeScale, bool loop, int fadeMS);
    void UpdateMusic();
    float MusicLevel(const AudioMusic& music) const;
    MusicSource* getAudioAvailableMusicSource();
    Routine UnPauseMusicAfter(float delay, int durationFadeMS);
    void TransitionTo(MixerSnapshot snapshot) { mMusicMixerGroup.TransitionTo(snapshot, mMusicTransitionSpeed); }

    std::vector<AudioSound> mSoundsList;
    std::vector<AudioMusic> mMusicList;
    std::map<std::string_view, const AudioSound*> sMapSound;
    std::map<std::string_view, const AudioMusic*> sMapMusic;

    float mMasterSFXVolume = 0.5f;
    float mMasterMusicVolume = 0.5f;
    bool mMuteSfx = false;
    bool mMuteMusic = false;

    int mSizeAudioSourcesPool = 10;
    std::vector<std::unique_ptr<AudioSource>> mAudioSourcesPool_Sfx;  // least recently used first
    std::vector<SFXToBePlayed_Data> mListSfxToBePlayedCurrentFrane;

    MixerGroup mMusicMixerGroup;
    MixerSnapshot mBaseMusicSnapshot;
    MixerSnapshot mLowVolumeMusicSnapshot;
    MixerSnapshot mNoMusicSnapshot;
    MixerSnapshot mSelectedMusicSnapShot;  // to return to after a silence
    float mMusicTransitionSpeed = 0.1f;    // seconds
    int mMusicFadeCounter = 0;
    int mNoMusicFadeCounter = 0;

    int mSizeAudioSourcesPool_Music = 3;
    std::vector<std::unique_ptr<MusicSource>> mAudioSourcesPool_Music;
    MusicSource* mCurrentPlayingMusic = nullptr;
    MusicSource* mPreviousPlayingMusic = nullptr;  // fading out
    std::string mCurrentPlayingMusic_ScriptName;
    bool mCurrentMusicPaused = false;
    RoutineHandle mPauseMusicCoroutine;
};
