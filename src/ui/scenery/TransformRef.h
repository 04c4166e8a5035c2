#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

/// Lets objects that cannot refer to each other share a pose by name: one is the reference, the others copy from it
/// when they are switched on. Of two references with one name the first holds.
class TransformRef : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline std::map<std::string, Ref<Transform>> sRefs;

    std::string mRefName;
    bool mIsRef = false;
    bool mSetRotation = false;
    bool mSetScale = false;
};
