/*
 * Registers one builder lambda per template name; a builder receives a root object and attaches
 * the widget, with any drawn parts on child objects. Drawn parts share a layering through the base
 * order of their projected view: platform at -1000, trail at -1, match burst at 1000. The tray
 * refers to the container, platform and trail by template name, so those names must be registered
 * here too. The lambdas capture nothing and so depend on no state of the registering call.
 */
#include "Game/Minigames/TripleMatch/Views/TRMViewTemplates.h"

#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemWidget.h"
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
#include "engine/world/ParticleEmitter.h"
#include "engine/world/TrailRenderer.h"

namespace parlor::triplematch {

void TRMViewTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(Tray, [](engine::GameObject& root) {
        // A golden burst of stars where three of a kind vanish.
        engine::GameObject* view = root.CreateChild("MatchFX")->CreateChild("View");
        view->AddComponent<TRMProjectedView>()->baseOrder = 1000;  // over the items
        auto* burst = view->AddComponent<engine::ParticleEmitter>();
        engine::ParticleEmitter::Settings& fx = burst->Config();
        fx.duration = 0.5f;
        fx.looping = false;
        // With no steady rate and no looping, the burst entry is the only source of stars.
        fx.rate = 0;
        fx.bursts = {{0, 14}};
        fx.minLifetime = 0.3f;
        fx.maxLifetime = 0.5f;
        fx.minSpeed = 1.5f;
        fx.maxSpeed = 3;
        fx.startSize = 0.22f;
        // Size and the last colour component both end at 0, so a star shrinks and fades instead of
        // popping out.
        fx.endSize = 0;
        fx.startColor = {1, 0.86f, 0.35f, 1};
        fx.endColor = {1, 0.6f, 0.2f, 0};
        fx.sprite = "star";
        // Stopped while the tray is being built, so that building it shows no burst; the tray
        // widget gets the pointer and with it the control.
        burst->Stop(true);
        // The burst is a component inside this tray's own object tree, whereas the other three
        // entries are template names.
        root.AddComponent<TRMTrayWidget>()->SetTemplates({{ItemContainer}, {Platform}, burst, {FlightTrail}});
    });
    templates.Register(FlightTrail, [](engine::GameObject& root) {
        // A pale ribbon behind the item, just under it.
        engine::GameObject* view = root.CreateChild("View");
        view->AddComponent<TRMProjectedView>()->baseOrder = -1;
        auto* ribbon = view->AddComponent<engine::TrailRenderer>();
        ribbon->SetTime(0.15f);
        ribbon->SetWidths(0.45f, 0.05f);
        ribbon->SetColor({1, 0.95f, 0.8f, 0.6f});
        // Emission starts switched off, so a fresh trail leaves no ribbon until its user turns it
        // on.
        ribbon->SetEmitting(false);
    });
    templates.Register(ItemContainer, [](engine::GameObject& root) { root.AddComponent<TRMTrayItemContainerWidget>(); });
    templates.Register(Platform, [](engine::GameObject& root) {
        engine::GameObject* view = root.CreateChild("View");
        view->AddComponent<TRMProjectedView>()->baseOrder = -1000;  // under the items
        auto* skeleton = view->AddComponent<engine::SkeletonAnimation>();
        skeleton->Initialize(TRMTrayPlatformSkeleton::Data());
        using S = TRMTrayPlatformSkeleton;
        // The animation and bone names come from the same class as the skeleton data loaded above,
        // which keeps the two in step.
        root.AddComponent<TRMTrayPlatformWidget>()->SetTemplate({skeleton, S::ItemAdded, S::ItemMoved, S::LastCell, S::Eject, S::PadBone});
    });
    // The mask has one bit set, at the layer's index: a layer number of 3, for instance, would
    // give 8.
    templates.Register(Touch, [](engine::GameObject& root) {
        // Casts see the items' tap areas only, never the walls in front of them.
        root.AddComponent<TRMTouchWidget>()->selectableLayerMask = 1u << TRMGameFieldItemWidget::SelectionPhysicsLayer;
    });
    templates.Register(Sfx, [](engine::GameObject& root) { root.AddComponent<TRMSfxWidget>()->UseDefaultClips(); });
}

}  // namespace parlor::triplematch
