/*
 * Lays out the canvases, then walks them back to front and hands each graphic, with the state it
 * inherits, to a visitor. UpdateCanvases belongs before Walk in a frame, since Walk reads the
 * rectangles as they stand and runs no layout. Walk collects and sorts the canvases that order
 * themselves, and VisitCanvas and VisitObject go through each hierarchy depth first. Build is a
 * Walk whose visitor writes draw items. Alpha, raycast flags and the clip travel down in a
 * GraphicState passed by value.
 */
#include "engine/ui/UiRenderSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScratchVector.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/SceneTraversal.h"

namespace engine {
namespace {

using State = UiRenderSystem::GraphicState;

// Canvases that sort on their own, in hierarchy order. A disabled canvas hides its subtree.
void CollectCanvases(GameObject& object, bool underCanvas, bool rootsOnly, std::vector<Canvas*>& out) {
    // Objects waiting to be destroyed are left out together with their children.
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
    Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas) {
        if (!canvas->IsActiveAndEnabled()) return;
        // With rootsOnly, just the outermost canvases are taken; otherwise nested ones that
        // override sorting are taken too. A nested canvas without its own sorting is not listed,
        // as VisitObject draws it as part of its parent canvas.
        if (!underCanvas || (!rootsOnly && canvas->OverrideSorting())) out.push_back(canvas);
        // Below a nested canvas no root can follow, so the search stops here.
        if (rootsOnly && underCanvas) return;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        CollectCanvases(*object.Child(i), underCanvas || canvas, rootsOnly, out);
}

void Canvases(Engine& engine, bool rootsOnly, std::vector<Canvas*>& canvases) {
    canvases.clear();
    ScratchVector<GameObject*, struct CanvasRootsTag> roots;
    SceneTraversal::Roots(engine, *roots);
    for (GameObject* root : *roots) CollectCanvases(*root, false, rootsOnly, canvases);
}

// Folds the object's enabled groups into the state. Under an inherited alpha of 0.5, a group of
// 0.5 gives 0.25, while one that ignores its parents gives 0.5. The clip is left alone, so
// ignoring parent groups does not escape a mask.
void ApplyGroups(const GameObject& object, State& state) {
    object.ForEachEnabledComponent<CanvasGroup>([&](CanvasGroup* group) {
        if (group->IgnoreParentGroups()) {
            state.alpha = group->Alpha();
            state.interactable = group->Interactable();
            state.blocksRaycasts = group->BlocksRaycasts();
        } else {
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    });
}

RectMask* ActiveMask(const GameObject& object) {
    RectMask* mask = object.GetComponent<RectMask>();
    return mask && mask->IsActiveAndEnabled() ? mask : nullptr;
}

void Clip(State& state, const Rect& rect) {
    // The first mask sets the clip outright, because the rectangle of an unclipped state means
    // nothing; later masks can only narrow it.
    state.clip = state.clipped ? state.clip.Intersect(rect) : rect;
    state.clipped = true;
}

// The state is a copy, so what one child's groups and masks change does not reach its siblings.
// `unitRoot` marks the canvas that VisitCanvas started from: it must skip the check below, or a
// canvas with its own sorting would be left out of its own visit.
void VisitObject(GameObject& object, State state, bool unitRoot, UiRenderSystem::Visitor& visitor) {
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
    if (!unitRoot) {
        // A nested canvas that sorts on its own is listed separately by Walk; going into it here
        // would draw it twice.
        if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && (!canvas->IsActiveAndEnabled() || canvas->OverrideSorting()))
            return;
    }
    ApplyGroups(object, state);
    // Runs before the mask is applied, so a mask clips the object's children but not its own
    // graphics. Being visited first also puts these graphics behind the children.
    object.ForEachEnabledComponent<Graphic>([&](Graphic* graphic) { visitor.OnGraphic(*graphic, state); });
    if (object.ChildCount() == 0) return;
    RectMask* mask = ActiveMask(object);
    if (mask) {
        Clip(state, mask->ClipRect());
        // The pushed rectangle is already cut by the outer masks. Each push needs the pop after
        // the children, so no return may come between them.
        visitor.OnPushClip(state.clip);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) VisitObject(*object.Child(i), state, false, visitor);
    if (mask) visitor.OnPopClip();
}

void VisitCanvas(Canvas& canvas, UiRenderSystem::Visitor& visitor) {
    // A nested canvas that sorts on its own still inherits its ancestors' groups and masks.
    ScratchVector<GameObject*, struct CanvasAncestorsTag> ancestors;
    // Gathered from the parent up to the root, then applied in reverse: a group that ignores its
    // parents has to come after them to replace their values.
    for (GameObject* o = canvas.GetGameObject().Parent(); o; o = o->Parent()) ancestors->push_back(o);
    State state;
    for (auto it = ancestors->rbegin(); it != ancestors->rend(); ++it) {
        ApplyGroups(**it, state);
        if (RectMask* mask = ActiveMask(**it)) Clip(state, mask->ClipRect());
    }
    // The ancestors' masks are merged into one rectangle, so one push and one pop are enough.
    if (state.clipped) visitor.OnPushClip(state.clip);
    VisitObject(canvas.GetGameObject(), state, true, visitor);
    if (state.clipped) visitor.OnPopClip();
}

class DrawVisitor final : public UiRenderSystem::Visitor {
public:
    explicit DrawVisitor(DrawList& list) : _list(list) {}
    void OnGraphic(Graphic& graphic, const State& state) override {
        // Fully transparent graphics are dropped here and not in the walk, so other visitors still
        // receive them.
        if (state.alpha <= 0 || graphic.GetColor().a <= 0) return;
        graphic.Populate(_list, state.alpha);
    }
    void OnPushClip(const Rect& clip) override {
        DrawItem item;
        item.kind = DrawKind::PushClip;
        // Corners go bottom-left, top-left, top-right, bottom-right; y points down, so the bottom
        // is y + height.
        item.corners[0] = {clip.x, clip.y + clip.height};
        item.corners[1] = {clip.x, clip.y};
        item.corners[2] = {clip.x + clip.width, clip.y};
        item.corners[3] = {clip.x + clip.width, clip.y + clip.height};
        _list.Add(std::move(item));
    }
    void OnPopClip() override {
        DrawItem item;
        item.kind = DrawKind::PopClip;
        _list.Add(std::move(item));
    }

private:
    DrawList& _list;
};

// Lists the rectangles of the active objects, parents before children, nested canvases included.
// Refs are kept because a size listener may destroy a rectangle that is still waiting for its
// turn; it then reads as null and is passed over.
void CollectRects(GameObject& object, std::vector<Ref<RectTransform>>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* rect = object.GetComponent<RectTransform>()) out.emplace_back(rect);
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectRects(*object.Child(i), out);
}

}  // namespace

void UiRenderSystem::UpdateCanvases(Engine& engine, Vector2 screenPixels) {
    ScratchVector<Ref<RectTransform>, struct CanvasRectsTag> rects;
    ScratchVector<Canvas*, struct UpdateCanvasesTag> canvases;
    Canvases(engine, true, *canvases);
    for (Canvas* canvas : *canvases) {
        canvas->SetScreenSize(screenPixels);
        LayoutRebuilder::Rebuild(canvas->GetGameObject());
        CollectRects(canvas->GetGameObject(), *rects);
    }
    // Listeners may change or destroy the UI, so they run after the whole pass.
    for (auto& rect : *rects)
        if (RectTransform* r = rect.Get()) r->NotifyIfSizeChanged();
}

void UiRenderSystem::Walk(Engine& engine, Visitor& visitor) {
    ScratchVector<Canvas*, struct WalkCanvasesTag> canvases;
    Canvases(engine, false, *canvases);
    // Camera canvases by their camera's depth, order and plane (farther first), then overlays.
    struct Keyed {
        Canvas* canvas;
        const Camera* camera;
        float plane;
    };
    ScratchVector<Keyed, struct WalkKeysTag> keyed;
    for (Canvas* canvas : *canvases) {
        const Camera* camera = canvas->DrawingCamera();
        // The plane distance comes from the root canvas, so nested canvases share that of their
        // root.
        keyed->push_back({canvas, camera, camera ? canvas->RootCanvas().PlaneDistance() : 0});
    }
    // The sort must be stable, since canvases equal in every key keep their hierarchy order.
    std::stable_sort(keyed->begin(), keyed->end(), [](const Keyed& a, const Keyed& b) {
        // Canvases with a camera come first and so lie behind the overlays. Among them depth 0
        // precedes depth 1, then sorting order 0 precedes 1, then plane 100 precedes plane 10.
        if (!a.camera != !b.camera) return a.camera != nullptr;
        if (a.camera && a.camera->Depth() != b.camera->Depth()) return a.camera->Depth() < b.camera->Depth();
        if (a.canvas->SortingOrder() != b.canvas->SortingOrder()) return a.canvas->SortingOrder() < b.canvas->SortingOrder();
        return a.plane > b.plane;
    });
    for (std::size_t i = 0; i < keyed->size(); ++i) (*canvases)[i] = (*keyed)[i].canvas;
    for (Canvas* canvas : *canvases) VisitCanvas(*canvas, visitor);
}

void UiRenderSystem::Build(Engine& engine, DrawList& list) {
    DrawVisitor visitor(list);
    Walk(engine, visitor);
}

}  // namespace engine
