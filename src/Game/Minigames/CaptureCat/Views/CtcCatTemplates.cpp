/*
 * Assembles the cat, the cat box, the chain link and the particle bursts as object trees, and
 * registers each builder under its key. A builder adds the widget to the root, creates the
 * children and writes references to them into the widget's fields, so the widget never has to
 * search for its parts. The cat holds its two effects only as template keys and instantiates them
 * while it plays, so those keys have to be registered beside the cat itself.
 */
#include "Game/Minigames/CaptureCat/Views/CtcCatTemplates.h"

#include <string>

#include "Game/Minigames/CaptureCat/Views/CtcCatAudioClips.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatFallSfxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatSkeleton.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainWidget.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace parlor::capturecat {

namespace {

constexpr float CatBoxBadgeSize = 0.36f;

// Serves both the standalone sound template and the FallSfx child of every cat, so the two get the
// same clips.
void BuildFallSfx(engine::GameObject& root) { root.AddComponent<CtcCatFallSfxWidget>()->catFallSfxs = CtcCatAudioClips::Fall(); }

}  // namespace

void CtcCatTemplates::BuildCat(engine::GameObject& root) {
    using S = CtcCatSkeleton;
    auto* cat = root.AddComponent<CtcCatWidget>();
    root.AddComponent<AutomatedInteractionId>(CtcCatWidget::AutomationId);
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.45f);
    // Off until CtcCatWidget::StartSelection turns it on. IsSelectable reads this same flag, so a
    // newly built cat cannot be picked.
    collider->SetEnabled(false);
    cat->_collider = collider;
    auto* figure = root.CreateChild("Figure")->AddComponent<engine::SkeletonAnimation>();
    figure->Initialize(S::Data());
    cat->_skeletonSkeletonAnimation = figure;
    // The balloon booster's balloon, above the head, out of sight until a balloon lifts the cat.
    engine::GameObject& balloon = *root.CreateChild("Balloon");
    auto* balloonSprite = balloon.AddComponent<engine::SpriteRenderer>();
    balloonSprite->SetSprite("booster_balloon");
    balloonSprite->SetSize({0.8f, 0.8f});
    balloon.GetTransform().SetLocalPosition({0.05f, 0.95f, 0});
    balloon.SetActive(false);
    cat->_balloon = balloonSprite;
    engine::GameObject& sfx = *root.CreateChild("FallSfx");
    BuildFallSfx(sfx);
    cat->_catSfxWidget = sfx.GetComponent<CtcCatFallSfxWidget>();
    // White has no coat of its own.
    for (const auto& [color, skin] : {std::pair{CtcColor::Red, "red"}, {CtcColor::Yellow, "yellow"}, {CtcColor::Blue, "blue"},
                                      {CtcColor::Orange, "orange"}, {CtcColor::Purple, "purple"}, {CtcColor::Pink, "pink"},
                                      {CtcColor::Brown, "brown"}, {CtcColor::Sky, "sky"}, {CtcColor::Green, "green"}})
        cat->_colorIdToSkinName.push_back({color, skin});
    // With two entries the idle loop alternates strictly, since it never repeats the idle played
    // last.
    cat->_idleAnimations = {S::IdleLook, S::IdleTail};
    cat->_betweenIdlesAnimation = S::BetweenIdles;
    cat->_fallAnimations = {S::Fall, S::FallTumble};
    cat->_fallLastAnimation = S::FallLast;
    // StartBoxAnimation indexes this list with the numeric value of CtcDirection, so the order of
    // InBox must follow that enum.
    cat->_boxAnimations.assign(S::InBox.begin(), S::InBox.end());
    cat->_selectionStartedAnimation = S::SelectionStart;
    cat->_selectionIdleAnimation = S::SelectionIdle;
    cat->_selectionActionAnimation = S::BalloonLift;
    // Only the key is stored. SpawnEffect looks it up when the effect is due and does nothing for
    // a key that is not registered.
    cat->_catFallParticles = CtcCatTemplates::CatFallParticles;
    cat->_catBalloonParticles = CtcCatTemplates::CatBalloonParticles;
    // Uses the scale that Enlarge(false) returns to, so a cat that was never held and one that was
    // released have the same size.
    root.GetTransform().SetLocalScale({cat->_defaultScale, cat->_defaultScale, 1});
}

namespace {

// A short burst that the cat starts where it stands.
void BuildBurst(engine::GameObject& root, const char* sprite, engine::Color from, engine::Color to, int count, float speed) {
    auto* burst = root.AddComponent<engine::ParticleEmitter>();
    engine::ParticleEmitter::Settings& fx = burst->Config();
    fx.duration = 0.4f;
    fx.looping = false;
    // No steady emission: the whole count comes from the single burst at time 0.
    fx.rate = 0;
    fx.bursts = {{0, count}};
    fx.minLifetime = 0.3f;
    // The longest-lived particle is gone after 0.55 seconds, well within the time CtcCatWidget
    // waits before it destroys the effect.
    fx.maxLifetime = 0.55f;
    // Particles spread between half and full speed; a speed of 1.6 gives 0.8 to 1.6.
    fx.minSpeed = speed * 0.5f;
    fx.maxSpeed = speed;
    fx.startSize = 0.16f;
    fx.endSize = 0;
    fx.startColor = from;
    fx.endColor = to;
    fx.sprite = sprite;
    burst->SetOrderInLayer(5000);
    // Left stopped, because the object is instantiated before it is placed. SpawnEffect sets the
    // position first and then plays the emitter.
    burst->Stop(true);
}

// The visuals and the particles are siblings, so switching the visuals off leaves the emitter able
// to play.
void BuildChainLink(engine::GameObject& root) {
    auto* link = root.AddComponent<CtcCombinedChainWidget>();
    auto* visuals = root.CreateChild("Visuals")->AddComponent<engine::SpriteRenderer>();
    visuals->SetSprite(CtcCombinedChainWidget::LinkSprite);
    visuals->SetSize({0.16f, 0.32f});
    // Over the blocks, selected ones included.
    visuals->SetOrderInLayer(20);
    link->_chainVisuals = &visuals->GetGameObject();
    engine::GameObject& particles = *root.CreateChild("BreakParticles");
    BuildBurst(particles, "circle", {0.85f, 0.85f, 0.9f, 1}, {0.6f, 0.6f, 0.7f, 0}, 8, 1.2f);
    link->_breakParticles = particles.GetComponent<engine::ParticleEmitter>();
}

}  // namespace

// The cat is not built here: the box gets only the cat's template key.
void CtcCatTemplates::BuildCatBox(engine::GameObject& root) {
    auto* box = root.AddComponent<CtcCatBoxWidget>();
    root.AddComponent<AutomatedInteractionId>(CtcCatBoxWidget::AutomationId);
    box->_catWidgetPrefab = CtcCatWidget::TemplateKey;
    // Creates one child for each sprite and returns its renderer, which the caller stores in the
    // matching field of the box.
    const auto sprite = [&root](const char* name, const char* key, engine::Vector2 size, engine::Vector3 at, float rotation) {
        auto* renderer = root.CreateChild(name)->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(key);
        renderer->SetSize(size);
        renderer->GetTransform().SetLocalPosition(at);
        renderer->GetTransform().SetLocalRotation(rotation);
        return renderer;
    };
    box->_back = sprite("Back", CtcCatBoxWidget::BackSprite, {0.94f, 0.94f}, {}, 0);
    // The flap sprite lies along the top edge; the others are it turned.
    box->_flapUp = sprite("FlapUp", CtcCatBoxWidget::FlapSprite, {0.9f, 0.3f}, {0, 0.58f, 0}, 0);
    // Turned by -90 degrees, the sprite's upper edge faces right, away from the box. Each flap is
    // centred 0.58 out and is 0.3 deep, so it spans 0.43 to 0.73 and tucks under the back's edge
    // at 0.47.
    box->_flapRight = sprite("FlapRight", CtcCatBoxWidget::FlapSprite, {0.9f, 0.3f}, {0.58f, 0, 0}, -90);
    box->_flapDown = sprite("FlapDown", CtcCatBoxWidget::FlapSprite, {0.9f, 0.3f}, {0, -0.58f, 0}, 180);
    box->_flapLeft = sprite("FlapLeft", CtcCatBoxWidget::FlapSprite, {0.9f, 0.3f}, {-0.58f, 0, 0}, 90);
    box->_front = sprite("Front", CtcCatBoxWidget::FrontSprite, {0.98f, 0.98f}, {}, 0);
    // Reaches 0.34 + 0.18 = 0.52 from the centre, just past the front's edge at 0.49. The negative
    // z brings it nearer the viewer.
    box->_badge = sprite("Badge", CtcCatBoxWidget::BadgeSprite, {CatBoxBadgeSize, CatBoxBadgeSize}, {0.34f, -0.34f, -0.1f}, 0);
    // A child of the badge, so it moves and disappears together with it.
    auto* counter = box->_badge->GetGameObject().CreateChild("Counter")->AddComponent<engine::WorldText>();
    counter->SetSize({CatBoxBadgeSize, CatBoxBadgeSize * 0.8f});
    counter->SetFontSize(CatBoxBadgeSize * 0.55f);
    counter->SetBold(true);
    counter->SetColor({1, 1, 1, 1});
    box->_counterText = counter;
}

void CtcCatTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(CtcCatWidget::TemplateKey, &BuildCat);
    templates.Register(CtcCatBoxWidget::TemplateKey, &BuildCatBox);
    templates.Register(CatFallSfx, &BuildFallSfx);
    templates.Register(CtcCombinedChainWidget::TemplateKey, &BuildChainLink);
    // The link answers to two keys, and both must keep the same builder.
    templates.Register(CtcCombinedChainWidget::TemplateAsset, &BuildChainLink);
    // BuildBurst takes more than the root, so a lambda supplies the look. Both bursts end on alpha
    // 0 and fade out while they shrink.
    templates.Register(CatFallParticles, [](engine::GameObject& root) {
        BuildBurst(root, "circle", {1, 1, 1, 0.9f}, {1, 0.95f, 0.8f, 0}, 10, 1.6f);
    });
    templates.Register(CatBalloonParticles, [](engine::GameObject& root) {
        BuildBurst(root, "star", {1, 0.86f, 0.4f, 1}, {1, 0.5f, 0.7f, 0}, 14, 2.2f);
    });
}

}  // namespace parlor::capturecat
