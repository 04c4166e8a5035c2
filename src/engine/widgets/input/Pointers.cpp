/*
 * Turns touches and the wheel into calls on components, and answers whether a press would get
 * through to an object. A touch that begins becomes a gesture, whose press and drag listeners are
 * fixed then by a hit test; its later phases find the gesture by finger, move it and finally end
 * it. Press and drag exclude each other: once a drag begins, the pressed object is forgotten and
 * no click follows. The reach query uses the same search for handlers, but lays the widgets out
 * first and sends nothing.
 */
#include "engine/widgets/input/Pointers.h"

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/input/PointerEvent.h"

namespace {

// Multiplied by the canvas scale where it is used: at a scale of 2 a finger must travel 44 screen
// pixels.
constexpr float DRAG_THRESHOLD = 22;  // canvas units

/// One touch, from its beginning to its end.
struct Gesture {
    int finger = 0;
    Vec2 start{};
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool isDragging = false;
};

std::vector<Gesture> sGestures;

template <class Handler>
Handler* AsLiveHandler(Component& component) {
    // The handler classes are no relatives of Component, so only a dynamic cast finds them; a
    // disabled component counts as having none.
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    const auto handles = [](const auto& component) { return AsLiveHandler<Handler>(*component) != nullptr; };
    while (object && std::ranges::none_of(object->Components(), handles))
        object = object->Parent();
    return object;
}

/// Who hears of a pointer that hit this object.
template <class Handler>
SceneObject* ListenerOf(SceneObject* hit) {
    SceneObject* object = NearestWith<Handler>(hit);
    // The search does not go on past an object that is not interactable, so a disabled button
    // swallows the press instead of passing it to a parent.
    return object && Widgets::InheritedBy(*object).interactable ? object : nullptr;
}

// By index, because a handler may add components.
template <class Handler, class Parameter>
void Send(SceneObject* object, void (Handler::*method)(Parameter), std::type_identity_t<Parameter> argument) {
    // A null object ends the loop at once, so callers pass unset listeners without a check.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Handler* handler = AsLiveHandler<Handler>(*object->Components()[i]))
            (handler->*method)(argument);
    }
}

Gesture Begin(const PointerEvent& event) {
    // A touch that begins on the Gui gets a gesture without listeners, and so stays without effect
    // on widgets even after it slides off.
    SceneObject* hit = Gui::Covers(event.position) ? nullptr : Widgets::HitTest(event.position);
    Gesture gesture{event.finger, event.position, ListenerOf<PressHandler>(hit), ListenerOf<DragHandler>(hit)};
    // What one finger drags, a second cannot.
    if (std::ranges::any_of(sGestures, [&](const Gesture& other) { return other.dragged == gesture.dragged; }))
        gesture.dragged = nullptr;
    Send(gesture.dragged, &DragHandler::OnDragPossible, event);
    Send(gesture.pressed, &PressHandler::OnPointerDown, event);
    return gesture;
}

void Move(Gesture& gesture, const PointerEvent& event) {
    // Without a drag listener the press survives any distance, and can still click when released
    // over the same object.
    if (!gesture.dragged || event.delta == Vec2{})
        return;
    if (!gesture.isDragging) {
        // Measured from where the touch began, so that slow movement adds up over the frames.
        if (glm::distance(event.position, gesture.start) < DRAG_THRESHOLD * Canvas::Scale())
            return;
        gesture.isDragging = true;
        // Clears the pressed object as it sends the up event, so that End sends neither a second
        // one nor a click.
        Send(std::exchange(gesture.pressed, nullptr), &PressHandler::OnPointerUp, event);
        Send(gesture.dragged, &DragHandler::OnDragBegin, event);
    }
    // The frame that begins the drag gets this call too, with the delta of that frame and not the
    // whole way since the start.
    Send(gesture.dragged, &DragHandler::OnDrag, event);
}

void End(const Gesture& gesture, const PointerEvent& event, bool canceled) {
    Send(gesture.pressed, &PressHandler::OnPointerUp, event);
    if (gesture.isDragging)
        Send(gesture.dragged, &DragHandler::OnDragEnd, event);
    // Looked up again after the up event, so an object that its own handler has just made not
    // interactable gets no click.
    if (!canceled && gesture.pressed && gesture.pressed == ListenerOf<PressHandler>(Widgets::HitTest(event.position)))
        Send(gesture.pressed, &PressHandler::OnClick, event);
}

void Follow(const Touch& touch) {
    const PointerEvent event{touch.finger, touch.position, touch.delta};
    if (touch.phase == TouchPhase::Began) {
        // A leftover gesture of the same finger would be found first by the search below, and
        // would keep its object locked against a new drag.
        std::erase_if(sGestures, [&](const Gesture& gesture) { return gesture.finger == touch.finger; });
        sGestures.push_back(Begin(event));
        return;
    }
    const auto gesture = std::ranges::find(sGestures, touch.finger, &Gesture::finger);
    if (gesture == sGestures.end())
        return;
    // Comes before the end, so a release that also moved far enough still becomes a drag and not a
    // click.
    Move(*gesture, event);
    if (touch.IsOver()) {
        End(*gesture, event, touch.phase == TouchPhase::Canceled);
        sGestures.erase(gesture);
    }
}

bool LiesOverUi(Vec2 point) {
    return Gui::Covers(point) || Widgets::HitTest(point);
}

bool IsShown(const SceneObject& object) {
    const Canvas* canvas = object.GetComponentInParents<Canvas>();
    const Vec3 scale = object.GetTransform().WorldScale();
    return object.IsActiveInScene() && canvas && scale.x != 0 && scale.y != 0 && Widgets::InheritedBy(object).alpha > 0;
}

Pointers::Reach ReachAt(SceneObject& object, Vec2 point) {
    using Verdict = Pointers::Reach::Verdict;
    const Rect screen{{0, 0}, Screen::Size()};
    // Without an inherited clip the screen stands in for it, and the second test passes as well.
    if (!screen.Contains(point) || !Widgets::InheritedBy(object).clip.value_or(screen).Contains(point))
        return {Verdict::OffScreen, point};

    SceneObject* hit = Widgets::HitTest(point);
    if (!hit)
        return {Verdict::Hidden, point};
    // A label is reached through its button, but a button not through another that lies on it.
    SceneObject* handler = NearestWith<PressHandler>(&object);
    // With no press handler above the object, the hit itself has to lie within it.
    const bool reached = handler ? NearestWith<PressHandler>(hit) == handler : hit->IsWithin(object);
    return reached ? Pointers::Reach{Verdict::Reachable, point} : Pointers::Reach{Verdict::Covered, point, hit};
}

}  // namespace

bool Pointers::IsOverUi() {
    return LiesOverUi(Input::MousePosition());
}

bool Pointers::IsOverUi(int finger) {
    const std::span<const Touch> touches = Input::Touches();
    const auto touch = std::ranges::find(touches, finger, &Touch::finger);
    return touch != touches.end() && LiesOverUi(touch->position);
}

Pointers::Reach Pointers::ReachOf(SceneObject& object) {
    Widgets::LayOut();
    UiRect* rect = object.GetComponentInParents<UiRect>();
    if (!rect || !IsShown(object))
        return {};

    // The middle first; a backdrop shows only around what stands on it.
    constexpr Vec2 FURTHER_SPOTS[] = {{0.5f, 0.05f}, {0.5f, 0.95f}, {0.05f, 0.5f}, {0.95f, 0.5f}};
    const Rect area = rect->ScreenRect();
    const Reach middle = ReachAt(object, area.Center());
    for (const Vec2 spot : FURTHER_SPOTS) {
        if (middle.verdict == Reach::Verdict::Reachable)
            break;
        // An area from (100, 100) to (300, 200) is tried at (200, 105), (200, 195), (110, 150) and
        // (290, 150).
        if (const Reach other = ReachAt(object, area.min + area.Size() * spot);
            other.verdict == Reach::Verdict::Reachable)
            return other;
    }
    // When no spot is reachable, the middle's verdict is the one reported.
    return middle;
}

void Pointers::SendEvents() {
    for (const Touch& touch : Input::Touches())
        Follow(touch);
    if (Input::Wheel() != 0 && !Gui::Covers(Input::MousePosition()))
        Send(ListenerOf<DragHandler>(Widgets::HitTest(Input::MousePosition())), &DragHandler::OnWheel, Input::Wheel());
}
