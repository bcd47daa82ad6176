/*
 * Builds the four object templates of the liquid sort bottle and registers each under its name.
 * The bottle holds no layer, stream or splash of its own: its controller and its pour receiver get
 * the names of those templates, so the names must be registered before anything is made from them.
 * All sizes come from one scale, which ties the glass picture to the height of the liquid, and the
 * sorting orders fix what covers what inside a bottle. Parts that show only at times are created
 * inactive and switched on by other code.
 */
#include "Game/Minigames/LiquidSort/Bottle/BottleTemplates.h"

#include "Game/Core/Views/SpriteTemplates.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleVFXController.h"
#include "Game/Minigames/LiquidSort/Bottle/LiquidController.h"
#include "Game/Minigames/LiquidSort/Bottle/MultiPourReceiver.h"
#include "Game/Minigames/LiquidSort/Bottle/PooledSplashVFX.h"
#include "Game/Minigames/LiquidSort/Bottle/PourStreamController.h"
#include "Game/Minigames/LiquidSort/Bottle/WaveController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer2D.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::liquidsort {

namespace {

// The sprite library's "bottle" is 96 x 192 design units; its body's inside runs from -37 to 37
// across and from -85 to 41 up. The liquid takes 72 x 122 of it, from -84, so its corners stay
// under the glass's outline; that is liquidBottomY to liquidTopY (3.5 units) at this scale.
constexpr float Unit = 3.5f / 122;
// Lifts the sprite's centre so that its design height of -84 lands on the liquid's bottom: the
// centre is at about 0.91, and 0.91 - 84 * Unit gives -1.5. Changing Unit or the 84 alone shifts
// the glass against the liquid; the header's GlassBelow and GlassAbove repeat the same figures and
// have to change with them.
constexpr float GlassCentreY = -1.5f + 84 * Unit;
constexpr float LiquidWidth = 72 * Unit;

// Glass in front of the layers (orders 10 and down), markers and connectors between.
constexpr int GlassOrder = 50;
constexpr int ConnectorOrder = 20;
constexpr int MarkerOrder = 30;
constexpr int RevealParticlesOrder = 40;
// A pour's stream and splash, children of the bottle poured into: over its liquid, under its glass.
constexpr int StreamOrder = 15;
constexpr int SplashOrder = 16;
constexpr float StreamWidth = 0.22f;

// A function pointer carries no default arguments, so a call through this name spells out every
// parameter.
constexpr auto Sprite = &SpriteTemplates::Add;

}  // namespace

void BottleTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(Bottle, &BuildBottle);
    templates.Register(LiquidLayer, &BuildLiquidLayer);
    templates.Register(PourStream, &BuildPourStream);
    templates.Register(PourSplash, &BuildPourSplash);
}

void BottleTemplates::BuildBottle(engine::GameObject& root) {
    root.AddComponent<engine::SortingGroup>();
    auto* wave = root.AddComponent<WaveController>();
    engine::GameObject* container = root.CreateChild("Liquid");
    // At this scale the picture is about 2.75 wide and 5.51 high, while the liquid inside it is
    // about 2.07 by 3.5.
    Sprite(root, "Glass", "bottle", {96 * Unit, 192 * Unit}, engine::Color::White(), {0, GlassCentreY, 0}, GlassOrder);
    auto* left = Sprite(root, "StreamLeft", "white", {0.2f, 0.5f}, engine::Color::White(), {-0.3f, 2.3f, 0}, ConnectorOrder);
    auto* right = Sprite(root, "StreamRight", "white", {0.2f, 0.5f}, engine::Color::White(), {0.3f, 2.3f, 0}, ConnectorOrder);
    // The connectors start hidden; the controller gets both renderers below and can reach their
    // objects through them.
    left->GetGameObject().SetActive(false);
    right->GetGameObject().SetActive(false);

    auto* bottle = root.AddComponent<BottleController>();
    bottle->liquidPrefab = LiquidLayer;
    bottle->liquidContainer = container;
    bottle->streamConnectorLeft = left;
    bottle->streamConnectorRight = right;
    bottle->waveController = wave;
    // Height and centre are derived from the controller's own top and bottom, so a change of those
    // limits carries over to the layers. The width and the glass do not follow: they depend on
    // Unit.
    bottle->liquidSpriteHeight = bottle->liquidTopY - bottle->liquidBottomY;
    bottle->liquidSpriteWidth = LiquidWidth;
    bottle->liquidSpriteCenter = {0, (bottle->liquidTopY + bottle->liquidBottomY) / 2};
    bottle->vfxController = root.AddComponent<BottleVFXController>();

    // The receiver likewise gets only template names; the stream and splash orders above assume
    // that what it makes from them sits under this bottle.
    auto* receiver = root.AddComponent<MultiPourReceiver>();
    receiver->streamPrefab = PourStream;
    receiver->splashVFXPrefab = PourSplash;
}

// Sets only the width and order of the line; no points are given here, so the path is left to
// whoever drives the stream.
void BottleTemplates::BuildPourStream(engine::GameObject& root) {
    auto* line = root.AddComponent<engine::LineRenderer>();
    line->SetWidth(StreamWidth);
    line->SetOrderInLayer(StreamOrder);
    root.AddComponent<PourStreamController>();
}

void BottleTemplates::BuildPourSplash(engine::GameObject& root) {
    auto* droplets = root.AddComponent<engine::ParticleEmitter>();
    droplets->SetOrderInLayer(SplashOrder);
    auto& config = droplets->Config();
    // Emission goes on until it is stopped, since a pour can last any time. At 40 droplets a
    // second living at most 0.35 s, about 14 are alive at once.
    config.looping = true;
    config.duration = 1;
    config.rate = 40;
    config.minLifetime = 0.2f;
    config.maxLifetime = 0.35f;
    config.minSpeed = 0.8f;
    config.maxSpeed = 1.6f;
    config.direction = 90;
    config.spread = 140;
    config.gravity = {0, -7};
    config.startSize = 0.14f;
    config.endSize = 0.04f;
    config.startColor = {1, 1, 1, 1};
    config.endColor = {1, 1, 1, 0.4f};
    config.sprite = "circle";
    auto* splash = root.AddComponent<PooledSplashVFX>();
    splash->SetColorConfigs({ParticleColorConfig{droplets, true}});
}

void BottleTemplates::BuildLiquidLayer(engine::GameObject& root) {
    auto* renderer = root.AddComponent<engine::MeshRenderer2D>();
    auto* layer = root.AddComponent<LiquidController>();
    layer->SetRenderer(renderer);
    // The marker and the sparkles share this parent, so moving it to the middle of a band in
    // EnableHiddenSprite moves both together.
    engine::GameObject* hidden = root.CreateChild("Hidden");
    auto* marker = Sprite(*hidden, "Marker", "question", {0.55f, 0.55f}, {1, 1, 1, 0.9f}, {}, MarkerOrder);
    marker->GetGameObject().SetActive(false);

    engine::GameObject* sparkles = hidden->CreateChild("RevealParticles");
    auto* particles = sparkles->AddComponent<engine::ParticleEmitter>();
    particles->SetOrderInLayer(RevealParticlesOrder);
    auto& burst = particles->Config();
    burst.looping = false;
    burst.duration = 0.1f;
    // With a rate of zero the burst entry is the only source of particles, so a play gives one
    // puff and no steady trail.
    burst.rate = 0;
    burst.bursts = {{0, 12}};
    burst.minLifetime = 0.3f;
    burst.maxLifetime = 0.5f;
    burst.minSpeed = 1;
    burst.maxSpeed = 2.5f;
    burst.spread = 360;
    burst.startSize = 0.18f;
    burst.endSize = 0.02f;
    burst.endColor = {1, 1, 1, 0};
    burst.sprite = "star";
    // RevealHidden switches this object on just before it plays the emitter, and off again when
    // the marker's timeline ends.
    sparkles->SetActive(false);
    layer->SetHiddenMarker(&hidden->GetTransform(), marker, particles);
}

}  // namespace parlor::liquidsort
