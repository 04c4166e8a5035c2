#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// The colour of each theme, for the water and the scene fader. A scene sets them when it starts.
class BackgroundColors : public Component {
public:
    static constexpr Color DEFAULT{0.38f, 0.48f, 0.85f, 1};
    static inline Color WOOD = DEFAULT;
    static inline Color CANDY = DEFAULT;
    static inline Color PIRATES = DEFAULT;

    /// Any name but "Candy" and "Pirates" counts as the wood.
    static Color getColor(std::string_view theme);

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Color mWood = DEFAULT;
    Color mCandy = DEFAULT;
    Color mPirates = DEFAULT;
};
