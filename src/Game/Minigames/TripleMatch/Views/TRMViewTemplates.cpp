#include "Game/Minigames/TripleMatch/Views/TRMViewTemplates.h"

#include "Game/Minigames/TripleMatch/Views/TRMProjectedView.h"
#include "Game/Minigames/TripleMatch/Views/TRMSfxWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTouchWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayItemContainerWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayPlatformSkeleton.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayPlatformWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayWidget.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"

namespace parlor::triplematch {

void TRMViewTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(Tray, [](engine::GameObject& root) {
        root.AddComponent<TRMTrayWidget>()->SetTemplates({{ItemContainer}, {Platform}});
    });
    templates.Register(ItemContainer, [](engine::GameObject& root) { root.AddComponent<TRMTrayItemContainerWidget>(); });
    templates.Register(Platform, [](engine::GameObject& root) {
        engine::GameObject* view = root.CreateChild("View");
        view->AddComponent<TRMProjectedView>()->baseOrder = -1000;  // under the items
        auto* skeleton = view->AddComponent<engine::SkeletonAnimation>();
        skeleton->Initialize(TRMTrayPlatformSkeleton::Data());
        using S = TRMTrayPlatformSkeleton;
        root.AddComponent<TRMTrayPlatformWidget>()->SetTemplate({skeleton, S::ItemAdded, S::ItemMoved, S::LastCell, S::Eject, S::PadBone});
    });
    templates.Register(Touch, [](engine::GameObject& root) { root.AddComponent<TRMTouchWidget>(); });
    templates.Register(Sfx, [](engine::GameObject& root) { root.AddComponent<TRMSfxWidget>()->UseDefaultClips(); });
}

}  // namespace parlor::triplematch
