/*
 * Keeps the sound clock, which stands still during pauses, and derives the groups' fading volumes
 * from it on demand.
 */
#include "engine/audio/Mixer.h"

#include <optional>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Mixer {
namespace {

std::optional<double> sPausedAt;
double sTimeInPauses = 0;

}  // namespace

void Update() {
    AudioSource::UpdateAll();
}

void SetPaused(bool paused) {
    if (paused == IsPaused())
        return;
    const double now = ThePlatform().clock->Monotonic();
    // Paused at 10 and resumed at 14, this adds 4, so `Now` goes on from 10 without a jump.
    if (!paused)
        sTimeInPauses += now - *sPausedAt;
    sPausedAt = paused ? std::optional(now) : std::nullopt;
    // Passes the change to the voices at once, without waiting for the next frame.
    Update();
}

void Reset() {
    sPausedAt.reset();
    sTimeInPauses = 0;
}

bool IsPaused() {
    return sPausedAt.has_value();
}

double Now() {
    return sPausedAt.value_or(ThePlatform().clock->Monotonic()) - sTimeInPauses;
}

}  // namespace Mixer

void MixerSnapshot::Describe(Fields& fields) {
    FIELD(volume);
}

void MixerGroup::TransitionTo(MixerSnapshot snapshot, float seconds) {
    // Must come first, as `Volume` still needs the old target, start and duration.
    mFrom = Volume();
    mTo = snapshot.volume;
    mStart = Mixer::Now();
    mSeconds = seconds;
}

float MixerGroup::Volume() const {
    return Lerp(mFrom, mTo, Progress(static_cast<float>(Mixer::Now() - mStart), mSeconds));
}
