#pragma once

#include "engine/widgets/Widget.h"

/// Nothing under this object is seen or can be pressed outside its rectangle.
class Clip final : public Widget {
public:
    void HandDown(Inherited& inherited) const override;
};
