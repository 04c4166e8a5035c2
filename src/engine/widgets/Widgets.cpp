/*
 * Lays out, hit-tests and draws the widgets of the enabled canvases. `LayOut` repeats its pass
 * until nothing is stale or the rounds run out. `HitTest` and `Draw` call it first, then share
 * `WalkAll`, which goes through the canvases from back to front and gives each widget what its
 * object inherits. The statics below remember what the last pass was made for.
 */
#include "engine/widgets/Widgets.h"

#include "engine/input/Screen.h"
#include "engine/scene/SceneGraph.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/graphics/Painter.h"

namespace {

/// Sizes travel one group or fitter up the tree in each round.
constexpr int MOST_LAYOUT_ROUNDS = 12;

bool sLayoutIsStale = true;
uint64_t sLaidOutRevision = 0;
Int2 sLaidOutScreen{};

// By index, because a widget may add components and children while it is visited.
template <class Visit>
void ForEachWidget(const SceneObject& object, Visit visit) {
    for (size_t i = 1; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (auto* widget = component.IsEnabled() ? dynamic_cast<Widget*>(&component) : nullptr)
            visit(*widget);
    }
}

void LayOutTree(SceneObject& object, Rect parent) {
    // Gives each object with a widget its rectangle before the lookup below, so that new ones are
    // fitted in this same pass.
    ForEachWidget(object, [](Widget& widget) { widget.GetRect(); });
    if (UiRect* rect = object.GetComponent<UiRect>()) {
        rect->FitInto(parent);
        ForEachWidget(object, [](Widget& widget) { widget.Arrange(); });
        // Read after `Arrange`, which may have resized this very rectangle. Under an object
        // without one, the children are fitted to the rectangle passed in.
        parent = rect->FittedRect();
    }
    for (size_t i = 0; i < object.Children().size(); ++i) {
        if (SceneObject& child = *object.Children()[i]; child.IsActive())
            LayOutTree(child, parent);
    }
}

// Besides having nothing to show, an object flattened to zero has no inverse transform, which
// `ScreenToLocal` would need.
bool IsScaledAway(const SceneObject& object) {
    const Vec3 scale = object.GetTransform().LocalScale();
    return scale.x == 0 || scale.y == 0;
}

void HandDown(const SceneObject& object, Inherited& inherited) {
    ForEachWidget(object, [&](const Widget& widget) { widget.HandDown(inherited); });
}

/// Visits the widgets of one canvas from back to front, leaving out the subtrees for which `matters` is false.
template <class Matters, class Visit>
void Walk(const SceneObject& object, const Inherited& inherited, Matters matters, Visit visit) {
    // Leaving out the whole subtree is right because nothing further down can undo these: an alpha
    // of 0 stays 0 when multiplied, and a clip only narrows. A nested canvas does drop the clip,
    // but it is walked on its own.
    if (!matters(inherited))
        return;
    ForEachWidget(object, [&](Widget& widget) { visit(widget, inherited); });
    for (const auto& child : object.Children()) {
        // A nested canvas gets its turn in `WalkAll`, at the place its order gives it. Entering it
        // here would visit it twice.
        if (!child->IsActive() || IsScaledAway(*child) || Canvas::StandsOn(*child))
            continue;
        // A copy for each child, so that what one hands down does not leak into its siblings.
        Inherited own = inherited;
        HandDown(*child, own);
        Walk(*child, own, matters, visit);
    }
}

template <class Matters, class Visit>
void WalkAll(Matters matters, Visit visit) {
    for (const Canvas* canvas : Canvas::BackToFront()) {
        const Vec3 scale = canvas->GetTransform().WorldScale();
        // A nested canvas is reached without passing its ancestors, so the world scale has to tell
        // whether one of them is scaled away.
        if (scale.x != 0 && scale.y != 0)
            Walk(canvas->GetObject(), Widgets::InheritedBy(canvas->GetObject()), matters, visit);
    }
}

}  // namespace

void Widgets::InvalidateLayout() {
    sLayoutIsStale = true;
}

void Widgets::LayOut() {
    const auto isStale = [] {
        return sLayoutIsStale || sLaidOutRevision != SceneGraph::Get().Revision() || sLaidOutScreen != Screen::Size();
    };
    for (int round = 0; round < MOST_LAYOUT_ROUNDS && isStale(); ++round) {
        // The marks are set before the pass, not after it, so that a change made during the pass
        // shows up as stale and brings another round.
        sLayoutIsStale = false;
        sLaidOutRevision = SceneGraph::Get().Revision();
        sLaidOutScreen = Screen::Size();
        for (size_t i = 0; i < Canvas::BackToFront().size(); ++i) {
            if (const Canvas* canvas = Canvas::BackToFront()[i]; !canvas->IsNested())
                LayOutTree(canvas->GetObject(), {});
        }
    }
}

// Works from the root down, so that a canvas on the way drops the clips from above it and keeps
// those below. Each call climbs the whole tree.
Inherited Widgets::InheritedBy(const SceneObject& object) {
    Inherited inherited = object.Parent() ? InheritedBy(*object.Parent()) : Inherited{};
    HandDown(object, inherited);
    return inherited;
}

// The walk runs from back to front and later hits overwrite earlier ones, so the last one is
// frontmost. The squeeze of a held control is not considered.
SceneObject* Widgets::HitTest(Vec2 point) {
    LayOut();
    SceneObject* hit = nullptr;
    WalkAll(
        [&](const Inherited& inherited) {
            return inherited.blocksPointer && (!inherited.clip || inherited.clip->Contains(point));
        },
        [&](Widget& widget, const Inherited&) {
            const UiRect& rect = widget.GetRect();
            if (widget.CatchesPointer() && rect.FittedRect().Contains(rect.ScreenToLocal(point)))
                hit = &widget.GetObject();
        });
    return hit;
}

void Widgets::Draw(Int2 windowSize) {
    static Painter painter;
    LayOut();
    WalkAll([](const Inherited& inherited) { return inherited.alpha > 0; },
            [](Widget& widget, const Inherited& inherited) {
                painter.MoveTo(widget.GetTransform().WorldMatrix(), inherited);
                widget.Draw(painter);
            });
    painter.Flush(windowSize);
}
