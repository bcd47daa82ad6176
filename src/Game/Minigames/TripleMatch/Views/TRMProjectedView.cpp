#include "Game/Minigames/TripleMatch/Views/TRMProjectedView.h"

#include <cmath>

#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Renderer2D.h"

namespace parlor::triplematch {

void TRMProjectedView::Project() {
    engine::Transform* anchor = GetTransform().Parent();
    if (!camera || !anchor) return;
    const engine::Vector3 view = camera->ToView(anchor->Position());
    GetTransform().SetPosition({view.x, view.y, 0});
    // Nearer (smaller depth) draws later; a hundredth of a unit apart is enough for the tray.
    const int order = baseOrder - static_cast<int>(std::lround(camera->Depth(anchor->Position()) * 100));
    for (engine::Renderer2D* renderer : GetGameObject().GetComponentsInChildren<engine::Renderer2D>(true)) renderer->SetOrderInLayer(order);
}

}  // namespace parlor::triplematch
