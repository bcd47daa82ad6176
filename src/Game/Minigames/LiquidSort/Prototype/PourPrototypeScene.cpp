/*
 * Builds a development scene of three rows of bottles, with a title above each. Register makes the
 * bottle template available and ties Build to the scene's address; Build then sets up the camera,
 * fills the rows and draws the titles on a canvas. The bottles are made by one helper, and the
 * harness or manager on each row drives them afterwards. Rows and bottles are placed in world
 * units, while titles are converted from world height to canvas pixels.
 */
#include "Game/Minigames/LiquidSort/Prototype/PourPrototypeScene.h"

#include <string>
#include <vector>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleTemplates.h"
#include "Game/Minigames/LiquidSort/Bottle/WaveController.h"
#include "Game/Minigames/LiquidSort/Prototype/PrototypeBottleRotationTest.h"
#include "Game/Minigames/LiquidSort/Prototype/PrototypeChainPourTestHarness.h"
#include "Game/Minigames/LiquidSort/Prototype/PrototypeMultiPourTestHarness.h"
#include "Game/Minigames/LiquidSort/Prototype/PrototypePourManager.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"

namespace parlor::liquidsort {

namespace {

using engine::Color;

// Half the visible height in world units: the view is 2 * 20 = 40 units high, which makes
// CanvasPerUnit 1920 / 40 = 48.
constexpr float CameraSize = 20;
// The glass of the bottle template, for the tap row's colliders.
constexpr engine::Vector2 GlassSize{2.75f, 5.5f};
constexpr float GlassCentreY = 0.91f;
// Reference-canvas pixels per world unit: 1920 over the camera's height.
constexpr float CanvasPerUnit = 1920 / (2 * CameraSize);

constexpr Color Red{0.9f, 0.25f, 0.3f, 1}, Blue{0.25f, 0.45f, 0.95f, 1}, Green{0.3f, 0.8f, 0.4f, 1}, Yellow{0.98f, 0.82f, 0.25f, 1};

// The position goes on a slot object and the template is instantiated beneath it, so the bottle's
// own transform stays as the template made it. The bottle template must be registered before this
// runs. The returned pointer does not own the bottle.
BottleController* MakeBottle(engine::GameObject& row, const char* name, float x, const std::vector<Color>& units) {
    engine::GameObject* slot = row.CreateChild(name);
    slot->GetTransform().SetLocalPosition({x, 0, 0});
    engine::GameObject* object = row.GetEngine().Templates().Instantiate(BottleTemplates::Bottle, slot);
    auto* bottle = object->GetComponent<BottleController>();
    // Waves without chance, so a run of fixed frames draws the same picture.
    if (WaveController* wave = bottle->waveController.Get()) wave->enableRandomization = false;
    // One call per unit, in list order, so {Green, Green} adds two single units and an empty list
    // leaves the bottle empty.
    for (Color c : units) bottle->AddLiquid(c, false, 1);
    return bottle;
}

engine::GameObject* Row(engine::Scene& scene, const char* name, float y) {
    engine::GameObject* row = scene.CreateObject(name);
    row->GetTransform().SetLocalPosition({0, y, 0});
    return row;
}

// Places a line of text at a world height. Anchors and pivot are all centred, so the offset counts
// from the middle of the canvas: 18.5 units become 18.5 * 48 = 888 pixels up.
void Title(engine::GameObject& canvas, const char* text, float worldY) {
    engine::GameObject* object = canvas.CreateChild(text);
    engine::RectTransform* rect = object->EnsureRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, worldY * CanvasPerUnit});
    rect->SetSizeDelta({1040, 70});
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(40);
    label->SetColor({0.85f, 0.87f, 0.95f, 1});
    label->SetAlignment(engine::TextAlign::MiddleCenter);
    // The label takes no raycasts, so it cannot catch a tap meant for a bottle.
    label->SetRaycastTarget(false);
}

}  // namespace

void PourPrototypeScene::Register(engine::Engine& engine) {
    // Skipped when the template is already there, so it is not registered twice.
    if (!engine.Templates().Has(BottleTemplates::Bottle)) BottleTemplates::Register(engine.Templates());
    engine.Scenes().Registry().Register(Address, &Build);
}

void PourPrototypeScene::Build(engine::Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(CameraSize);
    camera->SetBackgroundColor({0.12f, 0.13f, 0.2f, 1});

    // Three into one: A and C from the left, B from the right, landing at their own frames.
    engine::GameObject* multi = Row(scene, "MultiPour", 11.5f);
    auto* harness = multi->AddComponent<PrototypeMultiPourTestHarness>();
    harness->bottleA = MakeBottle(*multi, "A", -8, {Yellow, Red});
    harness->bottleC = MakeBottle(*multi, "C", -4, {Green, Green});
    harness->destination = MakeBottle(*multi, "Dest", 1.5f, {});
    harness->bottleB = MakeBottle(*multi, "B", 8, {Yellow, Blue});

    // B pours into A, and A, still filling, pours on into C.
    engine::GameObject* chain = Row(scene, "ChainPour", 0);
    auto* chainHarness = chain->AddComponent<PrototypeChainPourTestHarness>();
    chainHarness->bottleB = MakeBottle(*chain, "B", -7.5f, {Blue, Blue});
    // A starts empty, so whatever it passes on to C has to come from B's pour.
    chainHarness->bottleA = MakeBottle(*chain, "A", 0, {});
    chainHarness->bottleC = MakeBottle(*chain, "C", 7.5f, {});

    // By hand: tap a bottle, then the one to pour into; and one to tilt by the keys.
    engine::GameObject* tap = Row(scene, "TapToPour", -12.5f);
    tap->AddComponent<PrototypePourManager>();
    const std::vector<std::vector<Color>> contents = {{Red, Blue, Red}, {Blue, Blue}, {Red}, {}};
    const float xs[] = {-8.25f, -4.5f, -0.75f, 3};
    // The four bottles share one object name and one interaction id; the index as sub-id tells
    // them apart. The collider follows the glass, giving a tap something to hit.
    for (size_t i = 0; i < contents.size(); ++i) {
        BottleController* bottle = MakeBottle(*tap, "Tap", xs[i], contents[i]);
        auto* collider = bottle->GetGameObject().AddComponent<engine::BoxCollider2D>();
        collider->SetSize(GlassSize);
        collider->SetOffset({0, GlassCentreY});
        auto* id = bottle->GetGameObject().AddComponent<AutomatedInteractionId>("PourBottle");
        id->SetRuntimeSubId(std::to_string(i));
    }
    // This bottle stands in the tap row but gets neither collider nor interaction id here; the
    // rotation component alone is added to it.
    BottleController* tilted = MakeBottle(*tap, "Tilt", 8, {Green, Yellow, Blue});
    tilted->GetGameObject().AddComponent<PrototypeBottleRotationTest>();

    engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Canvas>();
    Title(*canvas, "Three pours into one", 18.5f);
    Title(*canvas, "Chain: B into A, A on into C", 6.8f);
    Title(*canvas, "Tap a bottle, then another  ·  A / D tilt, R resets", -5.6f);
}

}  // namespace parlor::liquidsort
