/*
 * Runs short effects on a timer. Play activates the object and starts the countdown, OnFrame
 * counts down, and ResetFX ends the effect and pushes the copy to its class's static pool, from
 * which GetAvailableVfx takes it for another use. ForceEnd takes the same way out ahead of time.
 * The score effect also picks a sound, size, word and colours from a rating table.
 */
#include "presentation/effects/BriefVFX.h"

#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/text/WorldText.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/screen/BatterySaverManager.h"
#include "ui/SetShown.h"
#include "ui/localization/LocalizationManager.h"

REGISTER_COMPONENT(CollectibleKeyInfiniteVFX);
REGISTER_COMPONENT(SpikeDeathBubblesVFX);
REGISTER_COMPONENT(ScoreAddVFX);

namespace {

struct Rating {
    float below;
    std::string_view word;
    std::string_view sound;
    float scale;
};

// Must stay in ascending order of `below`, for the binary search, and in the order of mGradients,
// which shares its index.
constexpr Rating RATINGS[] = {
    {1.1f, Localization::Strings::arcade_score_perfect, "infinite_perfect", 1.2f},
    {1.4f, Localization::Strings::arcade_score_great, "infinite_great", 1.1f},
    {2.5f, Localization::Strings::arcade_score_good, "infinite_good", 1},
    {INFINITY, Localization::Strings::arcade_score_ok, "infinite_ok", 0.9f},
};

}  // namespace

void BriefVFX::Describe(Fields& fields) {
    FIELD(mStoreTime);
}

void BriefVFX::Play() {
    BatterySaverManager::SetHighFps(2.25f);
    GetObject().SetActive(true);
    mCurStoreTime = mStoreTime;
    mEffectStarted = true;
}

void BriefVFX::OnFrame() {
    mCurStoreTime -= Time::Delta();
    // The flag keeps a finished effect from being reset again on each frame, which matters for the
    // key's effect, whose object stays active.
    if (mEffectStarted && mCurStoreTime <= 0)
        ResetFX();
}

void CollectibleKeyInfiniteVFX::Describe(Fields& fields) {
    BriefVFX::Describe(fields);
    FIELD(mParticles);
}

void CollectibleKeyInfiniteVFX::Play() {
    BriefVFX::Play();
    if (mParticles)
        mParticles->Play();
}

void CollectibleKeyInfiniteVFX::ResetFX() {
    mEffectStarted = false;
    if (mParticles)
        mParticles->Stop();
    // The object is left active, unlike in the other effects here, so that particles already out
    // are not hidden with it.
    sAvailableVfx.Push(*this);
}

void SpikeDeathBubblesVFX::Describe(Fields& fields) {
    BriefVFX::Describe(fields);
    FIELD(mBubblesParticles);
}

void SpikeDeathBubblesVFX::Play() {
    BriefVFX::Play();
    if (mBubblesParticles)
        mBubblesParticles->Play();
}

void SpikeDeathBubblesVFX::ResetFX() {
    mEffectStarted = false;
    GetObject().SetActive(false);
    sAvailableVfx.Push(*this);
}

void ScoreAddVFX::Describe(Fields& fields) {
    BriefVFX::Describe(fields);
    FIELD(mContainer);
    FIELD(mScoreText);
    FIELD(mPerfectParticles);
    FIELD(mGradients);
}

void ScoreAddVFX::SetText(std::string_view text) {
    if (mScoreText)
        mScoreText->SetText(text);
}

void ScoreAddVFX::SetScoreThemeFromRatio(float ratio) {
    // Finds the first row whose limit lies above the ratio: 1.25 gives row 1, and exactly 1.1 does
    // too. The last row is kept out of the search, so whatever matches no other row lands on it
    // and the index stays valid.
    const size_t rank = std::ranges::upper_bound(RATINGS, std::end(RATINGS) - 1, ratio, {}, &Rating::below) - RATINGS;
    const Rating& rating = RATINGS[rank];
    AudioManager::PlaySound(rating.sound, 1);
    if (mContainer)
        mContainer->SetLocalScale(Vec3(rating.scale));
    if (mScoreText)
        mScoreText->SetText(LocalizationManager::GetString(rating.word));
    // With fewer gradients than ratings, the text keeps the colours it had.
    if (mScoreText && rank < mGradients.size()) {
        mScoreText->Paint().color = mGradients[rank].Evaluate(0);
        mScoreText->Paint().outline = mGradients[rank].Evaluate(1);
    }
    if (mPerfectParticles && rank == 0) {
        SetShown(mPerfectParticles, true);
        mPerfectParticles->Play();
    }
}

void ScoreAddVFX::ResetFX() {
    mEffectStarted = false;
    GetObject().SetActive(false);
    // Hidden again because the copy is reused, and its next rating may not be the best.
    SetShown(mPerfectParticles, false);
    sAvailableVfx.Push(*this);
}
