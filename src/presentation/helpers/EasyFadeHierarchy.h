#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Renderer;

/// Fades out the sprites and texts on and below its object, once, and then deactivates it.
class EasyFadeHierarchy : public Component {
public:
    void Init();  ///< Notes what there is to fade, and how opaque it is now.
    void StartFadeOut(float timeFadeOut, float delay);
    bool IsFading() const { return mfadeOutStarted || mTimeFadeGlobal > 0 || mFadeOutDelayed; }

    void OnFrame() override;

private:
    struct ObjectContainer {
        Ref<Renderer> mRef;
        float mInitialAlpha = 1;
    };

    template <class T>
    std::vector<ObjectContainer> Collect() const;
    Routine StartFadeOutLater(float timeFadeOut, float delay);

    bool mfadeOutStarted = false;
    bool mFadeOutDelayed = false;
    float mTimeFadeGlobal = 0;  // Seconds in all.
    float mTimeFadeAccu = 0;    // Seconds so far.
    std::vector<ObjectContainer> mSpriteRendererList;
    std::vector<ObjectContainer> mTextMeshList;
};
