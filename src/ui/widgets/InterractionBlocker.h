#pragma once

#include "engine/widgets/Widget.h"

/// The scene's sheet of glass: while it is up, no press reaches what lies behind it.
class InterractionBlocker : public Widget {
public:
    static void SetBlocking(bool blocking);

    void OnCreate() override;
    bool CatchesPointer() const override { return true; }

    static inline Ref<InterractionBlocker> sInstance;
};
