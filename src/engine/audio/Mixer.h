#pragma once

class Fields;

/// Looks after all sources at once. For the main loop.
namespace Mixer {

void Update();                ///< Once a frame: keeps the voices fed and the groups' levels moving.
void SetPaused(bool paused);  ///< While the game is paused, all sound holds still.
bool IsPaused();
void Reset();  ///< Not paused, and never was.
double Now();  ///< Seconds of the platform's monotonic clock, less the pauses.

}  // namespace Mixer

/// A state that a group can be brought to.
struct MixerSnapshot {
    void Describe(Fields& fields);

    float volume = 1;  ///< 0..1
};

/// A level that several sources share, on top of their own.
class MixerGroup {
public:
    /// Glides there from wherever the level is now, in real time.
    void TransitionTo(MixerSnapshot snapshot, float seconds);
    float Volume() const;  ///< 1 at first.

private:
    float mFrom = 1;
    float mTo = 1;
    double mStart = 0;
    float mSeconds = 0;
};
