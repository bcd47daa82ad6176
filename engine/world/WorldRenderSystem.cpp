#include "engine/world/WorldRenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer2D.h"
#include "engine/world/SceneTraversal.h"

namespace engine {

std::vector<Renderer2D*> WorldRenderSystem::SortedRenderers(Engine& engine) {
    std::vector<Renderer2D*> renderers;
    for (GameObject* object : SceneTraversal::ActiveObjects(engine))
        for (auto& c : object->AllComponents())
            if (auto* r = dynamic_cast<Renderer2D*>(c.get()); r && r->IsActiveAndEnabled()) renderers.push_back(r);
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer2D* a, const Renderer2D* b) {
        if (a->SortingLayer() != b->SortingLayer()) return a->SortingLayer() < b->SortingLayer();
        return a->OrderInLayer() < b->OrderInLayer();
    });
    return renderers;
}

void WorldRenderSystem::Build(Engine& engine, DrawList& list) {
    Camera* camera = Camera::Main(engine);
    if (!camera) return;
    for (Renderer2D* r : SortedRenderers(engine)) r->Populate(list, *camera);
}

}  // namespace engine
