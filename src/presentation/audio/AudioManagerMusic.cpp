/*
 * Starts, stops, pauses and crossfades music. At most two channels have a role: the current one,
 * which fades in or pauses, and the previous one, which fades out until it stops. The operations
 * only record roles, a target volume and the time a fade began; UpdateMusic, called every frame,
 * moves the volumes from these. Lowering and silencing work separately, through mixer snapshots
 * and two counters, and leave the channels alone.
 */
#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "presentation/audio/AudioManager.h"

namespace {

int64_t NowMS() {
    return std::llround(Mixer::Now() * 1000);
}

}  // namespace

bool AudioManager::PlayMusic(std::string_view scriptingName, float volumeScale, bool loop, int fadeMS) {
    AudioManager* manager = sAudioManager;
    if (!manager || scriptingName.empty() || !manager->sMapMusic.contains(scriptingName))
        return false;
    // A piece that has run out no longer counts as current, so asking for it again starts it anew.
    // One that is still current keeps its level and ignores the new scale, loop and fade.
    if (manager->getCurrentMusic_ScriptName() != scriptingName)
        return manager->StartMusic(*manager->sMapMusic.at(scriptingName), volumeScale, loop, fadeMS);
    if (manager->mCurrentMusicPaused)
        UnPauseMusic(DEFAULT_FADE_MS);
    return true;
}

void AudioManager::StopMusic(int durationFadeMS) {
    AudioManager* manager = sAudioManager;
    if (!manager || !manager->mCurrentPlayingMusic)
        return;
    // Only one channel can be fading out, so an older one still doing so is cut off here.
    if (MusicSource* older = std::exchange(manager->mPreviousPlayingMusic, nullptr))
        older->mAudioSource.Stop();
    MusicSource& channel = *std::exchange(manager->mCurrentPlayingMusic, nullptr);
    if (!channel.mAudioSource.IsPlaying())
        return;
    // The fade-out starts from the level actually reached. A piece stopped at 0.2 during its
    // fade-in would otherwise jump up to its full level first.
    channel.mFadeVolume = channel.mAudioSource.Volume();
    channel.initMusicFadeInOut(durationFadeMS);
    manager->mPreviousPlayingMusic = &channel;
}

void AudioManager::PauseMusic(int durationFadeMS) {
    AudioManager* manager = sAudioManager;
    if (!manager)
        return;
    // This comes before the early return, so that pausing music that is already paused still calls
    // off a waiting unpause.
    manager->CancelDelayedMusicPause();
    if (!manager->mCurrentPlayingMusic || manager->mCurrentMusicPaused)
        return;
    // The channel keeps its role while it fades; UpdateMusic pauses the source once the fade is
    // done.
    manager->mCurrentMusicPaused = true;
    manager->mCurrentPlayingMusic->initMusicFadeInOut(durationFadeMS);
}

void AudioManager::UnPauseMusic(int durationFadeMS) {
    AudioManager* manager = sAudioManager;
    if (!manager)
        return;
    // The handle is dropped without a Stop, because this call may come from UnPauseMusicAfter,
    // whose routine is then still running.
    manager->mPauseMusicCoroutine = {};
    if (MusicSource* channel = manager->mCurrentPlayingMusic) {
        manager->mCurrentMusicPaused = false;
        channel->initMusicFadeInOut(durationFadeMS);
        channel->mAudioSource.Resume();
    }
}

void AudioManager::UnPauseMusicDelayed(float delay, int durationFadeMS) {
    if (AudioManager* manager = sAudioManager)
        manager->mPauseMusicCoroutine = manager->StartRoutine(manager->UnPauseMusicAfter(delay, durationFadeMS));
}

void AudioManager::CancelDelayedMusicPause() {
    std::exchange(mPauseMusicCoroutine, {}).Stop();
}

bool AudioManager::IsMusicPaused() {
    // The channel is checked as well because StopMusic leaves the paused flag as it was.
    return sAudioManager && sAudioManager->mCurrentPlayingMusic && sAudioManager->mCurrentMusicPaused;
}

void AudioManager::FadeToNoMusic() {
    // Only the first request moves the mixer. After two requests, one release leaves the counter
    // at 1 and the silence holds; the second brings it to 0 and ends it. A release must follow its
    // own request: from -1, the next request would not reach the mixer. MusicHold keeps to this
    // pairing.
    if (AudioManager* manager = sAudioManager; manager && manager->mNoMusicFadeCounter++ == 0)
        manager->TransitionTo(manager->mNoMusicSnapshot);
}

void AudioManager::FadeToBeforeNoMusic() {
    if (AudioManager* manager = sAudioManager; manager && --manager->mNoMusicFadeCounter == 0)
        manager->TransitionTo(manager->mSelectedMusicSnapShot);
}

void AudioManager::FadeToMusicLowVolume() {
    if (AudioManager* manager = sAudioManager; manager && manager->mMusicFadeCounter++ == 0) {
        // The choice is remembered so that a silence ending while the music is lowered returns to
        // the low level, not the base one.
        manager->mSelectedMusicSnapShot = manager->mLowVolumeMusicSnapshot;
        manager->TransitionTo(manager->mSelectedMusicSnapShot);
    }
}

void AudioManager::FadeToMusicBaseVolume() {
    if (AudioManager* manager = sAudioManager; manager && --manager->mMusicFadeCounter == 0) {
        manager->mSelectedMusicSnapShot = manager->mBaseMusicSnapshot;
        manager->TransitionTo(manager->mSelectedMusicSnapShot);
    }
}

bool AudioManager::IsMusicHeld() {
    return sAudioManager && (sAudioManager->mMusicFadeCounter != 0 || sAudioManager->mNoMusicFadeCounter != 0);
}

float AudioManager::GetMusicVolume() {
    return sAudioManager ? sAudioManager->mMasterMusicVolume : 0;
}

bool AudioManager::IsMusicMuted() {
    return sAudioManager && sAudioManager->mMuteMusic;
}

void AudioManager::SetMusicVolume(float value, bool muted) {
    AudioManager* manager = sAudioManager;
    if (!manager)
        return;
    manager->mMasterMusicVolume = Clamp01(value);
    manager->mMuteMusic = muted;
    MusicSource* channel = manager->mCurrentPlayingMusic;
    if (!channel)
        return;
    // A paused music comes back at this level too.
    channel->mFadeVolume = manager->MusicLevel(*manager->sMapMusic.at(manager->mCurrentPlayingMusic_ScriptName));
    // Setting the volume to the target also ends a fade-in, since UpdateMusic then sees nothing
    // left to do.
    if (channel->mAudioSource.IsPlaying())
        channel->mAudioSource.SetVolume(channel->mFadeVolume);
}

std::string_view AudioManager::getCurrentMusic_ScriptName() const {
    // Paused music still counts as current, which lets PlayMusic resume it instead of starting it
    // over.
    if (mCurrentPlayingMusic && (mCurrentMusicPaused || mCurrentPlayingMusic->mAudioSource.IsPlaying()))
        return mCurrentPlayingMusic_ScriptName;
    return {};
}

bool AudioManager::StartMusic(const AudioMusic& music, float volumeScale, bool loop, int fadeMS) {
    // The channel is chosen before the present music is stopped, so if none is free the present
    // music plays on untouched.
    MusicSource* channel = getAudioAvailableMusicSource();
    if (!channel)
        return false;
    StopMusic(DEFAULT_FADE_MS);
    // A music that ran out during its fade-out leaves its channel free, and that fade must not go on with this one.
    if (mPreviousPlayingMusic == channel)
        mPreviousPlayingMusic = nullptr;
    mCurrentPlayingMusic = channel;
    mCurrentPlayingMusic_ScriptName = music.mName;
    mCurrentMusicPaused = false;
    // The target, for example 0.5 master * 0.8 base * 0.5 scale = 0.2. The source itself starts at
    // 0 and UpdateMusic raises it from there.
    channel->mFadeVolume = MusicLevel(music) * volumeScale;
    channel->initMusicFadeInOut(fadeMS);
    initAudioSource(channel->mAudioSource, music, 0, loop);
    return true;
}

void AudioManager::UpdateMusic() {
    // This runs before the check for a current channel, as after StopMusic there is only the
    // previous one left to fade.
    if (mPreviousPlayingMusic && mPreviousPlayingMusic->fadeOutMusic(false))
        mPreviousPlayingMusic = nullptr;
    MusicSource* channel = mCurrentPlayingMusic;
    if (!channel)
        return;
    const float volume = channel->mAudioSource.Volume();
    // Music that is already at 0, such as muted music, has nothing to fade and is paused directly.
    if (mCurrentMusicPaused && volume > 0)
        channel->fadeOutMusic(true);
    else if (mCurrentMusicPaused)
        channel->mAudioSource.Pause();
    else if (volume != channel->mFadeVolume)
        channel->fadeInMusic();
}

// Muted music still runs, at level 0, so unmuting brings it back further on in the piece.
float AudioManager::MusicLevel(const AudioMusic& music) const {
    return mMuteMusic ? 0 : mMasterMusicVolume * music.mBaseVolume;
}

AudioManager::MusicSource* AudioManager::getAudioAvailableMusicSource() {
    for (const auto& channel : mAudioSourcesPool_Music)
        if (!channel->mAudioSource.IsPlaying())
            return channel.get();
    return nullptr;
}

Routine AudioManager::UnPauseMusicAfter(float delay, int durationFadeMS) {
    co_await Seconds(delay);
    // The handle is empty if the music was paused or unpaused during the wait, and then nothing is
    // left to do here.
    if (mPauseMusicCoroutine.IsRunning())
        UnPauseMusic(durationFadeMS);
}

void AudioManager::MusicSource::initMusicFadeInOut(int durationMS) {
    mTimefadeMS = durationMS;
    mTimeChangedMS = NowMS();
}

void AudioManager::MusicSource::fadeInMusic() {
    fadeMusic(0, mFadeVolume);
}

bool AudioManager::MusicSource::fadeOutMusic(bool pauseOnly) {
    if (fadeMusic(mFadeVolume, 0) < 1)
        return false;
    pauseOnly ? mAudioSource.Pause() : mAudioSource.Stop();
    return true;
}

// The volume comes from the time elapsed, not from steps per frame, so the frame rate does not
// change a fade's length. 150 ms into a 600 ms fade from 0 to 0.4, progress is 0.25 and the volume
// 0.1.
float AudioManager::MusicSource::fadeMusic(float from, float to) {
    const float progress = Progress(static_cast<float>(NowMS() - mTimeChangedMS), static_cast<float>(mTimefadeMS));
    mAudioSource.SetVolume(Lerp(from, to, progress));
    return progress;
}
