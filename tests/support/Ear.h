#pragma once

#include <functional>
#include <vector>

class LoopbackOutput;

/// What came out of the loudspeakers, left and right in turn.
struct Recording {
    std::vector<float> samples;

    float Peak() const;
    float LargestStep() const;  ///< Between two samples of one channel. A click shows here.
};

/// Makes the platform's sound go to memory instead of nowhere. Make it before anything plays.
class Ear {
public:
    /// `frame` runs one frame of 1/60 s.
    explicit Ear(std::function<void()> frame);

    Recording Listen(double seconds);  ///< Runs frames for that long.

private:
    LoopbackOutput& mOutput;
    std::function<void()> mFrame;
};
