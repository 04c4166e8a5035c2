/*
 * Keeps the enabled canvases sorted by their order and fits each one that is not nested to the
 * screen. Scale takes the smaller ratio, so the reference size fits whole, and Arrange widens the
 * rectangle to cover the rest.
 */
#include "engine/widgets/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"

REGISTER_COMPONENT(Canvas);

namespace {

std::vector<Canvas*> sLive;

Vec2 ScreenSize() {
    // At least 1, so that Scale, which Arrange divides by, is not zero.
    return glm::max(Vec2(Screen::Size()), 1.0f);
}

}  // namespace

float Canvas::Scale() {
    const Vec2 scale = ScreenSize() / REFERENCE_SIZE;
    return std::min(scale.x, scale.y);
}

std::span<Canvas* const> Canvas::BackToFront() {
    return sLive;
}

bool Canvas::StandsOn(const SceneObject& object) {
    return std::ranges::any_of(sLive, [&](const Canvas* canvas) { return &canvas->GetObject() == &object; });
}

void Canvas::Describe(Fields& fields) {
    PROPERTY("order", Order, SetOrder);
}

void Canvas::SetOrder(int order) {
    mOrder = order;
    // Taken out and put back at its new place; a disabled canvas is not listed and stays out.
    if (std::erase(sLive, this))
        Enlist();
}

bool Canvas::IsNested() const {
    const SceneObject* parent = GetObject().Parent();
    return parent && parent->GetComponentInParents<Canvas>();
}

void Canvas::OnEnable() {
    Enlist();
    Arrange();
}

void Canvas::OnDisable() {
    std::erase(sLive, this);
}

void Canvas::Enlist() {
    // Among equal orders the latest goes last, in front of the others.
    sLive.insert(std::ranges::upper_bound(sLive, mOrder, {}, &Canvas::Order), this);
}

void Canvas::Arrange() {
    if (IsNested())
        return;
    UiRect& rect = GetRect();
    rect.SetAnchor(Anchor::Center);
    rect.SetSize(ScreenSize() / Scale());
    rect.SetAnchoredPosition(ScreenSize() / 2.0f);
    if (GetTransform().LocalScale() != Vec3{Scale()})
        GetTransform().SetLocalScale(Vec3{Scale()});
}
