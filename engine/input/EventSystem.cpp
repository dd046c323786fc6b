/*
 * Turns the pointer events of a frame into calls on handler components. Process starts the input
 * frame, then takes the events in the order they were fed; each one is raycast at its own position
 * and run as a press, move or release against the record kept for its pointer id. The hit object
 * is only a starting point: the object that gets a press, click, drag or drop is searched for from
 * there up through the parents. State lives in the current Runtime and carries presses and drags
 * from one event to the next.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/WeakRef.h"
#include "engine/scene/detail/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// ---- State

// Objects are held weakly between frames: a handler may destroy what it was given.
struct PointerRecord {
    // Its press, drag and press-raycast object pointers are refilled from the weak references
    // below at the start of every event, so don't rely on them between events.
    PointerEventData data;
    WeakRef<GameObject> press;
    WeakRef<GameObject> drag;
    WeakRef<GameObject> pressRaycast;
    bool pressed = false;
};

struct EventSystemState {
    int dragThreshold = 10;
    std::map<int, PointerRecord> pointers;
};

EventSystemState& State() { return Runtime::Current().State<EventSystemState>(); }

// ---- Raycasting

// Higher ranks are on top: canvas tier, sorting order, canvas found later, drawn later.
using UiRank = std::tuple<int, int, int, int>;

struct UiHit {
    RaycastResult result;
    UiRank rank;
};

// The first part of the rank, so it outweighs sorting order: an overlay canvas with order 0 lies
// above a camera canvas with order 5.
int Tier(RenderMode mode) {
    switch (mode) {
        case RenderMode::ScreenSpaceOverlay:
            return 2;
        case RenderMode::ScreenSpaceCamera:
            return 1;
        case RenderMode::WorldSpace:
            return 0;
    }
    return 0;
}

// All four edges count as inside. A point on the shared edge of two touching graphics hits both,
// and the rank decides between them.
bool ContainsInclusive(const Rect& r, Vector2 p) {
    return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

// Walks one root canvas depth first, an object's own graphics before its children. Whatever is
// drawn later therefore gets a higher drawIndex, which puts children above parents and later
// siblings above earlier ones.
struct UiWalk {
    Vector2 screenPoint;
    int tier = 0;
    int sortingOrder = 0;
    int canvasIndex = 0;
    int drawIndex = 0;
    std::vector<UiHit>* hits = nullptr;

    void Visit(GameObject& object) {
        // Testing the object's own flag is enough below the root, because the walk never descends
        // past an inactive parent.
        if (!object.ActiveSelf()) return;
        // A disabled nested canvas hides its subtree.
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->Enabled()) return;
        for (const Graphic* graphic : object.GetComponents<Graphic>()) Test(object, *graphic);
        for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.GetChild(i));
    }

    void Test(GameObject& object, const Graphic& graphic) {
        // Counted before the checks, so a graphic's number depends on its place in the walk and
        // not on which others can be hit.
        ++drawIndex;
        if (!graphic.Enabled() || !graphic.raycastTarget || !CanvasGroup::AllowsRaycasts(&object)) return;
        const RectTransform* rect = graphic.GetRectTransform();
        Vector2 local;
        float distance = 0.0f;
        if (!rect || !rect->ScreenPointToLocalPoint(screenPoint, local, &distance)) return;
        if (!ContainsInclusive(rect->Rect(), local)) return;
        RaycastResult result{&object, RaycastSource::UserInterface, distance,
                             rect->LocalToWorldMatrix().MultiplyPoint3x4(Vector3(local))};
        hits->push_back({result, {tier, sortingOrder, canvasIndex, drawIndex}});
    }
};

void RaycastUserInterface(Vector2 screenPoint, std::vector<RaycastResult>& out) {
    std::vector<UiHit> hits;
    int canvasIndex = 0;
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        // Nested canvases are skipped because the walk from their root visits them anyway;
        // starting there as well would report their graphics twice. Their graphics rank with the
        // root's tier and sorting order.
        if (!canvas->Enabled() || !canvas->IsRootCanvas()) continue;
        UiWalk walk{screenPoint, Tier(canvas->renderMode), canvas->sortingOrder, canvasIndex++, 0, &hits};
        walk.Visit(*canvas->GetGameObject());
    }
    // Tuples compare part by part from the left, so a later part matters only when all earlier
    // ones are equal. Descending order puts the topmost hit first.
    std::stable_sort(hits.begin(), hits.end(), [](const UiHit& a, const UiHit& b) { return a.rank > b.rank; });
    for (const UiHit& hit : hits) out.push_back(hit.result);
}

void RaycastRenderers(Vector2 screenPoint, std::vector<RaycastResult>& out) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint));
    std::vector<RaycastResult> hits;
    for (Renderer* renderer : FindObjectsOfType<Renderer>()) {
        float distance = 0.0f;
        if (!renderer->Enabled() || !renderer->raycastTarget || !renderer->WorldBounds().IntersectRay(ray, distance))
            continue;
        hits.push_back({renderer->GetGameObject(), RaycastSource::Renderer, distance, ray.GetPoint(distance)});
    }
    // Nearest first; renderers at equal distance keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
    // Appended behind the UI hits without merging by distance, which is why any UI hit wins over
    // every renderer in Raycast.
    out.insert(out.end(), hits.begin(), hits.end());
}

// ---- Handlers

template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject* object) {
    // Stays empty for a null or inactive object, so callers can pass a missing target and nothing
    // is called. Only components that are behaviours are tested for being enabled.
    std::vector<Handler*> found;
    if (!object || !object->ActiveInHierarchy()) return found;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (const auto* behaviour = component->AsBehaviour(); behaviour && !behaviour->Enabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component)) found.push_back(handler);
    }
    return found;
}

// Calls one event method on every matching handler of the target itself, without looking at
// parents. The list is gathered before the first call, so a handler component added during the
// event waits for the next one. The result says whether the target had a handler, not what the
// handler did.
template <class Handler>
bool Execute(GameObject* target, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    const auto handlers = HandlersOn<Handler>(target);
    for (Handler* handler : handlers)
        detail::Guard([&] { (handler->*method)(data); }, [&] { return "a pointer handler on " + target->Name(); });
    return !handlers.empty();
}

// The search includes the start object and stops at the nearest match. An object whose handlers
// are all disabled is passed over, and its parent gets the chance.
template <class Handler>
GameObject* HandlerAtOrAbove(GameObject* start) {
    for (GameObject* o = start; o; o = o->GetParent())
        if (!HandlersOn<Handler>(o).empty()) return o;
    return nullptr;
}

template <class Handler>
GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    GameObject* target = HandlerAtOrAbove<Handler>(start);
    if (target) Execute(target, data, method);
    return target;
}

// ---- Dispatch

float SqrThreshold() {
    // Squared to match SqrMagnitude and avoid a root: with a threshold of 10, a move of (6, 8)
    // gives 36 + 64 = 100, which reaches 100 and starts the drag.
    const float threshold = static_cast<float>(State().dragThreshold);
    return threshold * threshold;
}

void MoveWhilePressed(PointerEventData& d) {
    // OnBeginDrag runs while dragging is still false; the flag is set after it. Distance is
    // measured from the press position, so many small moves add up to a drag.
    if (d.pointerDrag && !d.dragging && (d.position - d.pressPosition).SqrMagnitude() >= SqrThreshold()) {
        Execute(d.pointerDrag, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
        d.eligibleForClick = false;
        // When another object took the press, it gets its pointer-up now, and clearing
        // pointerPress keeps Release from sending a second one. If both are the same object, its
        // pointer-up waits for the release.
        if (d.pointerPress != d.pointerDrag) {
            Execute(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
            d.pointerPress = nullptr;
        }
    }
    // The move that starts a drag also delivers its first OnDrag.
    if (d.dragging) Execute(d.pointerDrag, d, &IDragHandler::OnDrag);
}

void Release(PointerRecord& record, GameObject* over) {
    PointerEventData& d = record.data;
    // The order is up, then click or drop, then end of drag. A click needs the nearest click
    // handler under the release point to be the pressed object itself.
    Execute(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
    if (d.pointerPress && d.eligibleForClick && d.pointerPress == HandlerAtOrAbove<IPointerClickHandler>(over))
        Execute(d.pointerPress, d, &IPointerClickHandler::OnPointerClick);
    else if (d.pointerDrag && d.dragging)
        ExecuteHierarchy(over, d, &IDropHandler::OnDrop);
    // Comes after the drop so that OnDrop still sees pointerDrag and dragging set.
    if (d.pointerDrag && d.dragging) Execute(d.pointerDrag, d, &IEndDragHandler::OnEndDrag);
    d.pointerPress = d.pointerDrag = nullptr;
    d.dragging = d.eligibleForClick = false;
    record.pressed = false;
}

void Press(PointerRecord& record, GameObject* over) {
    PointerEventData& d = record.data;
    if (record.pressed) Release(record, over);  // a lost release: end the old press first
    // The jump from the pointer's last known position to the press is not reported to handlers as
    // movement.
    d.delta = {};
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.eligibleForClick = true;
    d.dragging = false;
    GameObject* pressed = ExecuteHierarchy(over, d, &IPointerDownHandler::OnPointerDown);
    // Without a down handler, the nearest click handler takes the press, so an object that only
    // handles clicks can still be clicked.
    d.pointerPress = pressed ? pressed : HandlerAtOrAbove<IPointerClickHandler>(over);
    // Looked up through IDragHandler, so an object with only a begin-drag or end-drag handler
    // never becomes the dragged one.
    d.pointerDrag = HandlerAtOrAbove<IDragHandler>(over);
    record.pressed = true;
}

void Handle(const PointerFeed& feed) {
    // The first event of a pointer id creates its record.
    PointerRecord& record = State().pointers[feed.pointerId];
    PointerEventData& d = record.data;
    d.pointerId = feed.pointerId;
    d.pointerPress = record.press.Get();
    d.pointerDrag = record.drag.Get();
    d.pointerPressRaycast.gameObject = record.pressRaycast.Get();
    // Must come before position is overwritten: from (100, 50) to (103, 54) the delta is (3, 4).
    d.delta = feed.position - d.position;
    d.position = feed.position;
    // Done for hover moves too, which keeps IsPointerOverUserInterface current while nothing is
    // pressed.
    d.pointerCurrentRaycast = EventSystem::Raycast(feed.position);
    GameObject* over = d.pointerCurrentRaycast.gameObject;

    switch (feed.phase) {
        case PointerPhase::Down:
            Press(record, over);
            break;
        case PointerPhase::Move:
            if (record.pressed) MoveWhilePressed(d);
            break;
        case PointerPhase::Up:
            if (!record.pressed) break;
            // A release away from the last move is a move first, so a quick flick still drags.
            if (d.delta != Vector2::Zero()) MoveWhilePressed(d);
            Release(record, over);
            break;
    }
    // Saves what the phase changed; after a release the press and drag references become null.
    record.press = d.pointerPress;
    record.drag = d.pointerDrag;
    record.pressRaycast = d.pointerPressRaycast.gameObject;
}

}  // namespace

void EventSystem::Process() {
    // Has to run first, since it fills the list that FramePointerEvents returns.
    Input::BeginFrame();
    for (const PointerFeed& feed : Input::FramePointerEvents()) Handle(feed);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    std::vector<RaycastResult> results;
    RaycastUserInterface(screenPosition, results);
    RaycastRenderers(screenPosition, results);
    return results;
}

RaycastResult EventSystem::Raycast(Vector2 screenPosition) {
    std::vector<RaycastResult> results = RaycastAll(screenPosition);
    return results.empty() ? RaycastResult{} : results.front();
}

int EventSystem::DragThreshold() { return State().dragThreshold; }

// Negative values become 0, since squaring would turn -5 into a threshold of 5. At 0, any move
// event while pressed starts a drag.
void EventSystem::SetDragThreshold(int pixels) { State().dragThreshold = pixels < 0 ? 0 : pixels; }

bool EventSystem::IsPointerOverUserInterface(int pointerId) {
    const auto& pointers = State().pointers;
    // Uses find, so asking about an unknown pointer creates no record. The answer dates from that
    // pointer's last event.
    const auto found = pointers.find(pointerId);
    return found != pointers.end() && found->second.data.pointerCurrentRaycast.source == RaycastSource::UserInterface;
}

}  // namespace engine
