/*
 * Collects enabled renderers in hierarchy order, sorts them into draw order and has each append
 * its items to the draw list. Both sorts are stable, so renderers that compare equal keep their
 * hierarchy order. While a sorting group is enabled, sorting goes through composite keys instead
 * of the renderers' own values. A masked renderer has the items it just added clipped before the
 * next renderer runs.
 */
#include "engine/world/WorldRenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/render/DrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer2D.h"
#include "engine/world/SceneTraversal.h"
#include "engine/world/MaskClipper.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteMask.h"

namespace engine {

std::vector<Renderer2D*> WorldRenderSystem::SortedRenderers(Engine& engine) {
    std::vector<Renderer2D*> renderers;
    SortedRenderers(engine, renderers);
    return renderers;
}

namespace {

// Walks from the renderer's own object up through its parents. A disabled or inactive group is
// passed over, so one further up can still apply; once a group is found, groups above it play no
// part in the sort.
const SortingGroup* NearestGroup(const Renderer2D& renderer) {
    for (const GameObject* o = &renderer.GetGameObject(); o; o = o->Parent()) {
        const SortingGroup* group = o->GetComponent<SortingGroup>();
        if (group && group->IsActiveAndEnabled()) return group;
    }
    return nullptr;
}

}  // namespace

void WorldRenderSystem::SortedRenderers(Engine& engine, std::vector<Renderer2D*>& renderers) {
    renderers.clear();
    ScratchVector<GameObject*, struct WorldObjectsTag> objects;
    SceneTraversal::ActiveObjects(engine, *objects);
    for (GameObject* object : *objects)
        object->ForEachEnabledComponent<Renderer2D>([&](Renderer2D* r) { renderers.push_back(r); });
    if (SortingGroup::EnabledCount() <= 0) {
        std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer2D* a, const Renderer2D* b) {
            if (a->SortingLayer() != b->SortingLayer()) return a->SortingLayer() < b->SortingLayer();
            return a->OrderInLayer() < b->OrderInLayer();
        });
        return;
    }
    // A grouped renderer sorts by its group's layer and order, then by the hierarchy place of the
    // group's first renderer (so a group is never split), then by its own layer and order.
    struct Key {
        Renderer2D* renderer;
        int layer, order;
        size_t rank;
        int innerLayer, innerOrder;
    };
    struct GroupRank {
        const SortingGroup* group;
        size_t rank;
    };
    ScratchVector<Key, struct WorldSortKeysTag> keys;
    ScratchVector<GroupRank, struct WorldGroupsTag> ranks;
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderer2D* r = renderers[i];
        const SortingGroup* group = NearestGroup(*r);
        if (!group) {
            // An ungrouped renderer's index is shared with no other rank, so the inner values
            // never decide its place and can stay 0.
            keys->push_back({r, r->SortingLayer(), r->OrderInLayer(), i, 0, 0});
            continue;
        }
        size_t rank = i;
        bool known = false;
        for (const GroupRank& g : *ranks)
            if (g.group == group) {
                rank = g.rank;
                known = true;
                break;
            }
        if (!known) ranks->push_back({group, i});
        // If renderers 0 and 2 share a group, 1 has none, and all compare equal on layer and
        // order, the ranks are 0, 1, 0 and the draw order is 0, 2, 1.
        keys->push_back({r, group->SortingLayer(), group->SortingOrder(), rank, r->SortingLayer(), r->OrderInLayer()});
    }
    std::stable_sort(keys->begin(), keys->end(), [](const Key& a, const Key& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.innerLayer != b.innerLayer) return a.innerLayer < b.innerLayer;
        return a.innerOrder < b.innerOrder;
    });
    // Each renderer produced exactly one key, so writing back by index replaces the whole vector.
    for (size_t i = 0; i < keys->size(); ++i) renderers[i] = (*keys)[i].renderer;
}

void WorldRenderSystem::Build(Engine& engine, DrawList& list) {
    Camera* camera = Camera::Main(engine);
    if (!camera) return;
    ScratchVector<Renderer2D*, struct WorldRenderersTag> renderers;
    SortedRenderers(engine, *renderers);
    const auto& masks = SpriteMask::Enabled();
    ScratchVector<std::vector<Vector2>, struct WorldMaskPiecesTag> pieces;
    for (Renderer2D* r : *renderers) {
        // The size before Populate marks where this renderer's items begin, so clipping leaves
        // earlier renderers' items out.
        const size_t first = list.Size();
        r->Populate(list, *camera);
        if (r->GetMaskInteraction() != Renderer2D::MaskInteraction::VisibleInsideMask) continue;
        // Pieces of all matching masks gather in one list, which is emptied for each renderer.
        // Masks are matched on the renderer's own layer and order, even when a group decided its
        // place in the sort.
        pieces->clear();
        for (const SpriteMask* mask : masks)
            if (mask->Affects(r->SortingLayer(), r->OrderInLayer())) mask->ScreenPieces(*camera, *pieces);
        MaskClipper::Clip(list, first, *pieces);
    }
}

}  // namespace engine
