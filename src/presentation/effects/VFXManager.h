#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "presentation/effects/VFX.h"

class CollectibleVFX;
class Template;

/// The scene's world effects, by name.
class VFXManager : public Component {
public:
    /// Null, and nothing shows, when the scene has no effect of that name.
    static VFX* PlayVFX(std::string_view name, Vec3 position, Quat rotation = NO_ROTATION, Vec3 scale = Vec3(1));
    static void OnLevelRestarted();  ///< Hurries the pickup that is on its way.

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    struct FxSources {
        void Describe(Fields& fields);

        std::string mName;
        std::shared_ptr<Template> mFx;
    };

    struct Source {
        std::shared_ptr<Template> file;
        Ref<VFX> firstCopy;  // Knows the pool of its class.
    };

    static inline Ref<VFXManager> sInstance;

    VFX* Obtain(std::string_view name);
    void Track(CollectibleVFX& pickup);

    std::vector<FxSources> sUIFxsList;
    std::map<std::string, Source, std::less<>> sMapEffects;
    Ref<CollectibleVFX> mLastCollectedFx;
};
