/*
 * Turns queued input into pointer callbacks on game objects once per frame, in the Input phase.
 * Each pointer event updates that pointer's stored data, raycasts to find what lies under it, and
 * then sends hover, press, drag and click calls to the nearest ancestor with a matching handler.
 * The targets chosen at the press are remembered until the release, so a drag keeps going to the
 * same object wherever the pointer moves.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Renderer2D.h"
#include "engine/world/SceneTraversal.h"

namespace engine {
namespace {

EventSystem* g_current = nullptr;

template <class H>
bool HasHandler(const GameObject& object) {
    for (auto& c : object.AllComponents())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

// The nearest object, from `start` up through its ancestors, with an enabled handler H.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->Parent())
        if (HasHandler<H>(*o)) return o;
    return nullptr;
}

// Calls every enabled H on `target`, in component order, until one uses the event. A throwing
// handler is logged and the others still run.
template <class H, class Call>
void Execute(GameObject* target, PointerEventData& data, Call call) {
    if (!target) return;
    // Handlers are collected first because a call may add or remove components while the list is
    // being walked. Each one is checked again before its turn, since an earlier handler may have
    // disabled it.
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->AllComponents())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) handlers.emplace_back(c.get());
    // Cleared for every dispatch, so an event used by one kind of handler does not silence the
    // next kind.
    data.used = false;
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            Console::LogException(std::string("PointerHandlerError: ") + e.what());
        }
        if (data.used) break;
    }
}

// Returns the object that was addressed, or null when no ancestor has the handler, so the caller
// can remember it.
template <class H, class Call>
GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data, Call call) {
    GameObject* target = FindHandler<H>(start);
    Execute<H>(target, data, call);
    return target;
}

// The sign tells on which side of the line a-b the point lies: a (0,0), b (10,0), p (5,3) gives
// 30, and p (5,-3) gives -30.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Inside means on the same side of all four edges, in either winding, so rotated and mirrored
// rectangles work. For the square (0,0), (10,0), (10,10), (0,10), the point (5,5) gives 50 four
// times; (15,5) gives 50 and then -50 and is outside. A point on an edge gives 0 there and counts
// as inside.
bool InQuad(const std::array<Vector2, 4>& q, Vector2 p) {
    bool anyNegative = false, anyPositive = false;
    for (int i = 0; i < 4; ++i) {
        float c = Cross(q[i], q[(i + 1) % 4], p);
        anyNegative = anyNegative || c < 0;
        anyPositive = anyPositive || c > 0;
    }
    return !(anyNegative && anyPositive);
}

// Gathers candidates during the UI walk so that RaycastAll can read them in reverse afterwards.
class RaycastVisitor final : public UiRenderSystem::Visitor {
public:
    struct Entry {
        Graphic* graphic;
        UiRenderSystem::GraphicState state;
    };
    void OnGraphic(Graphic& graphic, const UiRenderSystem::GraphicState& state) override {
        if (graphic.RaycastTarget() && state.blocksRaycasts) entries.push_back({&graphic, state});
    }
    std::vector<Entry> entries;
};

}  // namespace

EventSystem::~EventSystem() {
    if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::Current() { return g_current; }

void EventSystem::OnEnable() {
    // The system enabled last becomes the current one.
    g_current = this;
    _phaseHandler = GetEngine().AddPhaseHandler(FramePhase::Input, [this](float) { Process(); });
}

void EventSystem::OnDisable() {
    // Another system may have taken over since, and its claim must survive this one's shutdown.
    if (g_current == this) g_current = nullptr;
    // The handler captures `this`, so it must not stay registered while the system is disabled.
    GetEngine().RemovePhaseHandler(_phaseHandler);
    _phaseHandler = 0;
}

// Returns the hits front to back: UI graphics first, then world colliders, so UI covers the world
// in Raycast. Without a main camera only UI can be hit.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<RaycastResult> hits;
    Engine& engine = GetEngine();

    RaycastVisitor ui;
    UiRenderSystem::Walk(engine, ui);
    // Read backwards, so the graphic visited last comes first in the result.
    for (auto it = ui.entries.rbegin(); it != ui.entries.rend(); ++it) {
        // The part of a graphic cut off by its clip area takes no hits.
        if (it->state.clipped && !it->state.clip.Contains(screen)) continue;
        if (!InQuad(it->graphic->Rect().GetWorldCorners(), screen)) continue;
        if (!it->graphic->IsRaycastLocationValid(screen)) continue;
        // Graphics that are not interactable are still listed, so they cover whatever is behind
        // them; Hit decides what that means for events.
        hits.push_back({&it->graphic->GetGameObject(), screen, {screen.x, screen.y, 0}, true, it->state.interactable});
    }

    Camera* camera = Camera::Main(engine);
    if (!camera) return hits;
    Vector3 world = camera->ScreenToWorldPoint(screen);
    struct Candidate {
        Collider2D* collider;
        int layer, order;
    };
    std::vector<Candidate> colliders;
    for (GameObject* object : SceneTraversal::ActiveObjects(engine)) {
        for (auto& c : object->AllComponents()) {
            auto* collider = dynamic_cast<Collider2D*>(c.get());
            if (!collider || !collider->IsActiveAndEnabled()) continue;
            // Colliders stack like the sprites they belong to.
            auto* renderer = object->GetComponent<Renderer2D>();
            // A collider without a renderer sorts as layer 0, order 0.
            colliders.push_back({collider, renderer ? renderer->SortingLayer() : 0, renderer ? renderer->OrderInLayer() : 0});
        }
    }
    // Sorted back to front and then read in reverse. With A and B at order 0 and C at order 1, the
    // hits come out as C, B, A: among equals, the one met later in the traversal wins.
    std::stable_sort(colliders.begin(), colliders.end(), [](const Candidate& a, const Candidate& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it)
        if (it->collider->OverlapPoint(world.XY())) hits.push_back({&it->collider->GetGameObject(), screen, world, false, true});
    return hits;
}

RaycastResult EventSystem::Raycast(Vector2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? RaycastResult{} : hits.front();
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverUi(int pointerId) {
    const PointerEventData* data = Pointer(pointerId);
    return data && data->pointerCurrentRaycast.isUi && data->pointerCurrentRaycast.gameObject.Get();
}

void EventSystem::Process() {
    _input.BeginFrame();
    for (const Input::Event& event : _input.TakeQueued()) {
        // Applied one event at a time, so handlers run before later events of the same frame are
        // applied.
        _input.Apply(event);
        if (event.type == Input::Event::Type::Back || event.type == Input::Event::Type::KeyDown || event.type == Input::Event::Type::KeyUp ||
            event.type == Input::Event::Type::Text || event.type == Input::Event::Type::Erase)
            continue;
        // Created on a pointer's first event and kept between events, because a press and its
        // release may come in different frames.
        PointerEventData& data = _pointers[event.pointerId];
        data.pointerId = event.pointerId;
        switch (event.type) {
            case Input::Event::Type::PointerDown: PointerDown(data, event.position); break;
            case Input::Event::Type::PointerMove: PointerMove(data, event.position); break;
            case Input::Event::Type::PointerUp: PointerUp(data, event.position); break;
            default: break;
        }
    }
}

// Stores the raw hit but returns null when it is not interactable. A disabled button thus gets no
// events and also keeps them from objects behind it.
GameObject* EventSystem::Hit(PointerEventData& data) {
    data.pointerCurrentRaycast = Raycast(data.position);
    const RaycastResult& hit = data.pointerCurrentRaycast;
    return hit.interactable ? hit.gameObject.Get() : nullptr;
}

// Scales the drag threshold to the screen: by the canvas's factor for a UI hit, otherwise by the
// main camera's screen height against the default one. A screen twice the default height doubles
// the threshold; with neither canvas nor camera it stays as set.
float EventSystem::ThresholdPixels(const RaycastResult& hit) {
    float scale = 1;
    GameObject* object = hit.gameObject.Get();
    if (Canvas* canvas = object && hit.isUi ? object->GetComponentInParent<Canvas>(true) : nullptr)
        scale = canvas->ScaleFactor();
    else if (Camera* camera = Camera::Main(GetEngine()))
        scale = camera->ScreenSize().y / Canvas::DefaultScreenSize.y;
    return _dragThreshold * scale;
}

void EventSystem::PointerDown(PointerEventData& data, Vector2 position) {
    if (data.pressed) PointerUp(data, data.position);  // a lost release: finish the old press first
    // A press is not a movement, so the jump from the last known position is not reported.
    data.delta = {0, 0};
    data.position = position;
    GameObject* target = Hit(data);
    // Hover is updated before the press, so OnPointerEnter comes ahead of OnPointerDown.
    UpdateHover(data, target);
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Fixed at the press, so one gesture is measured against one limit throughout.
    _thresholds[data.pointerId] = ThresholdPixels(data.pointerCurrentRaycast);
    // Looked up before the down handlers run, so their changes do not affect the click target; the
    // drag target is looked up after them.
    GameObject* click = FindHandler<IPointerClickHandler>(target);
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(target, data, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a down handler the click target counts as pressed, so it still receives OnPointerUp.
    data.pointerPress = press ? press : click;
    data.pointerClick = click;
    data.pointerDrag = FindHandler<IDragHandler>(target);
}

void EventSystem::PointerMove(PointerEventData& data, Vector2 position) {
    data.delta = position - data.position;
    data.position = position;
    UpdateHover(data, Hit(data));
    if (!data.pressed) return;
    // Distance is measured from the press position, not summed over moves, so jitter around one
    // spot never starts a drag.
    if (!data.dragging && (position - data.pressPosition).Length() >= _thresholds[data.pointerId]) {
        // Crossing the threshold cancels the click even when nothing under the press can be
        // dragged.
        data.eligibleForClick = false;
        if (GameObject* drag = data.pointerDrag.Get()) {
            Execute<IBeginDragHandler>(drag, data, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
            // The press turned into a drag of another object: the pressed one is released.
            if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
                Execute<IPointerUpHandler>(press, data, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                // Reset so that PointerUp does not send a second OnPointerUp.
                data.pointerPress.Reset();
            }
        }
    }
    // The move that starts a drag also delivers its first OnDrag.
    if (data.dragging)
        if (GameObject* drag = data.pointerDrag.Get()) Execute<IDragHandler>(drag, data, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(PointerEventData& data, Vector2 position) {
    if (!data.pressed) return;
    // A release at a new place is handled as a move first. With a threshold of 10, a press at x =
    // 0 released at x = 50 crosses it and does not click, even if no move came between.
    if (position != data.position) PointerMove(data, position);
    GameObject* target = Hit(data);
    data.delta = {0, 0};
    if (GameObject* press = data.pointerPress.Get())
        Execute<IPointerUpHandler>(press, data, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* click = data.pointerClick.Get();
    // The release may land on a different child, as long as the nearest click handler above it is
    // the same object.
    if (click && data.eligibleForClick && FindHandler<IPointerClickHandler>(target) == click)
        Execute<IPointerClickHandler>(click, data, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        if (GameObject* drag = data.pointerDrag.Get()) Execute<IEndDragHandler>(drag, data, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared after the callbacks, so they still see the state of the gesture that is ending.
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.pointerClick.Reset();
    data.pointerDrag.Reset();
    // A lifted finger hovers nothing; the mouse keeps hovering.
    if (data.pointerId != Input::MousePointer) UpdateHover(data, nullptr);
}

// Sends exits and enters only for the part of the hierarchy that changed. Moving between two
// siblings leaves their shared parent without either call; a null target exits the old object and
// all its ancestors.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* target) {
    GameObject* old = data.pointerEnter.Get();
    if (old == target) return;
    // Exit from the old object up to the first ancestor shared with the new one, then enter down.
    GameObject* common = nullptr;
    for (GameObject* o = old; o && !common; o = o->Parent())
        if (target && target->IsChildOf(*o)) common = o;
    for (GameObject* o = old; o && o != common; o = o->Parent())
        Execute<IPointerExitHandler>(o, data, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Exit handlers still see the old object in pointerEnter, while enter handlers see the new
    // one. Enter calls start at the target and climb, stopping below the shared ancestor.
    data.pointerEnter = target;
    for (GameObject* o = target; o && o != common; o = o->Parent())
        Execute<IPointerEnterHandler>(o, data, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

}  // namespace engine
