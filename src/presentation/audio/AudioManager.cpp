/*
 * Sets up the single audio manager and plays its sound effects. PlaySound works out a volume and
 * puts the sound in a queue; OnFrame advances the music and then hands the queue to a fixed pool
 * of sources. The queue is what merges repeated requests within one frame. The name tables point
 * into the lists filled by Describe, so those lists must not change after OnCreate.
 */
#include "presentation/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Describe.h"
#include "platform/Log.h"

REGISTER_COMPONENT(AudioManager);

namespace {

// Keys and values both refer to the table's own entries and copy nothing. Of two entries with the
// same name the first one counts.
template <class Entry>
std::map<std::string_view, const Entry*> ByName(const std::vector<Entry>& table) {
    std::map<std::string_view, const Entry*> entries;
    for (const Entry& entry : table)
        if (!entries.emplace(entry.mName, &entry).second)
            Log::Error("AudioManager: \"{}\" is listed twice", entry.mName);
    return entries;
}

float DistanceFactor(const SceneObject* source, const SceneObject* player) {
    // With no source or no player there is no distance to judge, so the sound keeps its full
    // volume.
    if (!source || !player)
        return 1;
    const float distance = glm::distance(player->GetTransform().Position(), source->GetTransform().Position());
    // The far limit comes first, so the factor falls as the distance grows: at 4 cells it is (10 -
    // 4) / (10 - 2) = 0.75.
    return InverseLerp(AudioManager::DISTANCE_VOLUME_MODIFIER_MAX, AudioManager::DISTANCE_VOLUME_MODIFIER_MIN,
                       distance);
}

}  // namespace

void AudioManager::AudioSound::Describe(Fields& fields) {
    FIELD(mName);
    FIELD(mAudioClip);
    FIELD(mBaseVolume);
}

void AudioManager::Describe(Fields& fields) {
    FIELD(mSoundsList);
    FIELD(mMusicList);
    FIELD(mSizeAudioSourcesPool);
    FIELD(mSizeAudioSourcesPool_Music);
    FIELD(mBaseMusicSnapshot);
    FIELD(mLowVolumeMusicSnapshot);
    FIELD(mNoMusicSnapshot);
    FIELD(mMusicTransitionSpeed);
}

void AudioManager::OnCreate() {
    // A later manager, such as one in a newly loaded scene, removes itself and leaves the first
    // one's tables and pools in place.
    if (sAudioManager) {
        GetObject().Destroy();
        return;
    }
    sAudioManager = this;
    GetObject().SurviveSceneChanges();
    // This is where the end of a silence leads, so it needs a value before the first fade request.
    mSelectedMusicSnapShot = mBaseMusicSnapshot;
    mMusicMixerGroup.TransitionTo(mBaseMusicSnapshot, 0);
    sMapSound = ByName(mSoundsList);
    sMapMusic = ByName(mMusicList);
    for (int i = 0; i < mSizeAudioSourcesPool; ++i)
        mAudioSourcesPool_Sfx.push_back(std::make_unique<AudioSource>());
    for (int i = 0; i < mSizeAudioSourcesPool_Music; ++i)
        mAudioSourcesPool_Music.push_back(std::make_unique<MusicSource>(mMusicMixerGroup));
}

void AudioManager::OnFrame() {
    UpdateMusic();
    PlayQueuedSounds();
}

void AudioManager::PlaySound(std::string_view scriptingName, float volumeScale) {
    PlaySound(scriptingName, nullptr, volumeScale);
}

void AudioManager::PlaySound(std::string_view scriptingName, const SceneObject* objSrc, float volumeScale) {
    AudioManager* manager = sAudioManager;
    if (!manager || manager->mMuteSfx)
        return;
    const auto entry = manager->sMapSound.find(scriptingName);
    if (entry == manager->sMapSound.end())
        return;
    const AudioSound& sound = *entry->second;
    const float nearness = DistanceFactor(objSrc, sListener);
    // For example 0.75 for distance, 0.5 master, scale 1 and base 0.8 give 0.3. The volume is
    // fixed now, so a later SetSFXVolume does not alter a queued request.
    manager->QueueSound(sound, nearness * manager->mMasterSFXVolume * volumeScale * sound.mBaseVolume);
}

void AudioManager::PlaySoundWithDelay(float delay, std::string scriptingName, float volumeScale) {
    if (AudioManager* manager = sAudioManager)
        manager->StartRoutine(manager->PlaySoundAfter(delay, std::move(scriptingName), volumeScale));
}

float AudioManager::GetSFXVolume() {
    return sAudioManager ? sAudioManager->mMasterSFXVolume : 0;
}

bool AudioManager::IsSFXMuted() {
    return sAudioManager && sAudioManager->mMuteSfx;
}

void AudioManager::SetSFXVolume(float value, bool muted) {
    if (AudioManager* manager = sAudioManager) {
        manager->mMasterSFXVolume = Clamp01(value);
        manager->mMuteSfx = muted;
    }
}

// Requests are matched by the address of their table entry. A silent request is not queued, so it
// takes no source from the pool.
void AudioManager::QueueSound(const AudioSound& sound, float volume) {
    auto& requests = mListSfxToBePlayedCurrentFrane;
    if (const auto request = std::ranges::find(requests, &sound, &SFXToBePlayed_Data::mSound);
        request != requests.end())
        request->mVolume = std::max(request->mVolume, volume);
    else if (volume > 0)
        requests.push_back({&sound, volume});
}

// When every source is busy the sound is dropped, not kept for the next frame.
void AudioManager::PlayQueuedSounds() {
    for (const auto& [sound, volume] : mListSfxToBePlayedCurrentFrane)
        if (AudioSource* source = getAudioAvailableAudioSource_SFX())
            initAudioSource(*source, *sound, volume, false);
    mListSfxToBePlayedCurrentFrane.clear();
}

void AudioManager::initAudioSource(AudioSource& source, const AudioSound& sound, float volume, bool loop) {
    source.SetVolume(volume);
    source.Play(sound.mAudioClip, loop);
}

AudioSource* AudioManager::getAudioAvailableAudioSource_SFX() {
    auto& pool = mAudioSourcesPool_Sfx;
    const auto idle = std::ranges::find_if(pool, [](const auto& source) { return !source->IsPlaying(); });
    if (idle == pool.end())
        return nullptr;
    // The chosen source moves to the back and the others keep their order: with A playing and B
    // and C idle, A B C becomes A C B and B is used. The pool owns its sources by pointer, so the
    // answer stays valid when the order changes.
    std::rotate(idle, idle + 1, pool.end());
    return pool.back().get();
}

// The name is held by value because the routine outlives its caller. Mute and master volume are
// read when the delay ends, not when the sound was asked for.
Routine AudioManager::PlaySoundAfter(float delay, std::string scriptingName, float volumeScale) {
    co_await Seconds(delay);
    PlaySound(scriptingName, volumeScale);
}
