#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

/// An effect in the world, played by name through `VFXManager`. When it ends it goes back to its class's pool.
class VFX : public Component {
public:
    virtual VFX* GetAvailableVfx() = 0;  ///< A finished copy of the same class, or null.
    virtual void Play() = 0;
    virtual void ForceEnd() = 0;
    virtual void ResetFX() = 0;
    virtual void OnVFXStarted(VFX&) {}

    bool HasStarted() const { return mEffectStarted; }

protected:
    bool mEffectStarted = false;
};

/// The finished copies of one class of effect. It outlives the scenes that they belong to.
class VFXPool {
public:
    void Push(VFX& effect) {
        std::erase_if(mCopies, [&](const Ref<VFX>& copy) { return !copy || copy == &effect; });
        mCopies.emplace_back(&effect);
    }

    /// The latest that is still there, or null.
    VFX* Pop() {
        VFX* copy = nullptr;
        for (; !copy && !mCopies.empty(); mCopies.pop_back())
            copy = mCopies.back();
        return copy;
    }

private:
    std::vector<Ref<VFX>> mCopies;
};
