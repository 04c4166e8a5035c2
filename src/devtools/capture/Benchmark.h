#pragma once

#include <span>
#include <string>

#include "engine/scene/Component.h"

class Text;

/// Goes through every resolution and anti-aliasing level, and saves a picture of each, named by its frame rate, in the
/// persistent data folder. It reads the scene's `FPSDisplay`.
class Benchmark : public Component {
public:
    struct Result {
        int mFps = 0;
        std::string mResol;
        int mAntiAlias = 0;  ///< Samples.
    };

    /// The mean of the samples that lie near the mean of all; 0 when none does.
    static int SteadyRate(std::span<const int> samples);

    void Describe(Fields& fields) override;
    void OnStart() override { StartRoutine(CRSetQuality(0, 0, 5)); }

private:
    static void SetResol(int resol);
    static void SetAntiAliasingLevel(int level);

    Routine CRSetQuality(int antialias, int resol, float waitStart);
    std::string Show(const Result& result) const;

    Ref<Text> mResolText;
    Ref<Text> mAntialiasText;
    Ref<Text> mFpsText;
};
