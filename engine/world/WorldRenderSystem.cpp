#include "engine/world/WorldRenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/render/DrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer2D.h"
#include "engine/world/SceneTraversal.h"

namespace engine {

std::vector<Renderer2D*> WorldRenderSystem::SortedRenderers(Engine& engine) {
    std::vector<Renderer2D*> renderers;
    SortedRenderers(engine, renderers);
    return renderers;
}

void WorldRenderSystem::SortedRenderers(Engine& engine, std::vector<Renderer2D*>& renderers) {
    renderers.clear();
    ScratchVector<GameObject*, struct WorldObjectsTag> objects;
    SceneTraversal::ActiveObjects(engine, *objects);
    for (GameObject* object : *objects)
        object->ForEachEnabledComponent<Renderer2D>([&](Renderer2D* r) { renderers.push_back(r); });
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer2D* a, const Renderer2D* b) {
        if (a->SortingLayer() != b->SortingLayer()) return a->SortingLayer() < b->SortingLayer();
        return a->OrderInLayer() < b->OrderInLayer();
    });
}

void WorldRenderSystem::Build(Engine& engine, DrawList& list) {
    Camera* camera = Camera::Main(engine);
    if (!camera) return;
    ScratchVector<Renderer2D*, struct WorldRenderersTag> renderers;
    SortedRenderers(engine, *renderers);
    for (Renderer2D* r : *renderers) r->Populate(list, *camera);
}

}  // namespace engine
