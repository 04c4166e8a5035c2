#pragma once

#include <span>

#include "engine/widgets/Widget.h"

/// The top of a tree of widgets. It covers the screen and is scaled so that 1080 x 1920 units just fit: a narrower
/// window has more units of height, a wider one more units of width.
///
/// A canvas inside another only lifts its part of the tree to its own "order", free of any clipping.
class Canvas final : public Widget {
public:
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    static float Scale();  ///< Screen pixels to a unit.

    /// The live ones. Of two with the same order, the one enabled later is in front.
    static std::span<Canvas* const> BackToFront();
    static bool StandsOn(const SceneObject& object);

    int Order() const { return mOrder; }
    void SetOrder(int order);
    bool IsNested() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Arrange() override;
    void HandDown(Inherited& inherited) const override { inherited.clip.reset(); }

private:
    void Enlist();

    int mOrder = 0;
};
