/*
 * Turns the progress of a trap's timer into the colours of its studs, anew each frame. OnFrame
 * reads the linked rule, and StudLights does the sums without touching the view.
 */
#include "level/views/SpikesView.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Describe.h"
#include "level/rules/Traps.h"

REGISTER_COMPONENT(CellPropertyDisplaySpikes);

std::vector<float> CellPropertyDisplaySpikes::StudLights(std::optional<float> progress, bool up, int count) {
    std::vector<float> lights(std::max(count, 0), 0.0f);
    if (!progress)
        return lights;
    for (int stud = 0; stud < count; ++stud) {
        // With 4 studs and progress 0.625, 2.5 studs are filled: 1, 1, 0.5, 0. With the spikes up
        // this is reversed to 0, 0, 0.5, 1.
        const float filled = std::clamp(*progress * count - stud, 0.0f, 1.0f);
        lights[stud] = up ? 1 - filled : filled;
    }
    return lights;
}

void CellPropertyDisplaySpikes::Describe(Fields& fields) {
    CellPropertyDisplay::Describe(fields);
    FIELD(mStuds);
    FIELD(mStudDark);
    FIELD(mStudLit);
}

void CellPropertyDisplaySpikes::OnFrame() {
    const auto* trap = dynamic_cast<const TrapRule*>(mCellPropertyLinked.Get());
    if (mStuds.empty() || !trap)
        return;
    const std::vector<float> lights =
        StudLights(trap->PhaseProgress(), trap->IsActivated(), static_cast<int>(mStuds.size()));
    for (size_t stud = 0; stud < mStuds.size(); ++stud)
        if (mStuds[stud])
            mStuds[stud]->mColor = Lerp(mStudDark, mStudLit, lights[stud]);
}
