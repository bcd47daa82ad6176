/*
 * Registers and builds a simple main menu: the shared scene root, a canvas under its content, and
 * a panel with two lines of text. It uses the same address as MainMenuScene, and each of the two
 * registers only if the address is free, so whichever registers first is kept.
 */
#include "Game/Modules/Main/MainMenuPlaceholderScene.h"

#include "Game/Modules/Main/GameStateScenes.h"
#include "Game/Modules/Main/MainMenuGameState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void MainMenuPlaceholderScene::Register(engine::SceneRegistry& registry) {
    if (!registry.Has(MainMenuGameState::MainMenuScene)) registry.Register(MainMenuGameState::MainMenuScene, Build);
}

void MainMenuPlaceholderScene::Build(engine::Scene& scene) {
    engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, true);
    engine::GameObject* canvas = content.CreateChild("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Canvas>();

    // Both anchors sit at the parent's middle, so the position is an offset from there and the
    // size delta is the full size.
    auto box = [](engine::GameObject* parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
        auto* o = parent->CreateChild(name);
        auto* rt = o->EnsureRectTransform();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return o;
    };
    auto* panel = box(canvas, "Panel", {0, 0}, {900, 900})->AddComponent<engine::Image>();
    panel->SetSprite("panel");
    panel->SetType(engine::ImageMode::Sliced);
    panel->SetColor({0.97f, 0.95f, 0.9f, 1});
    auto label = [&](const char* name, const char* text, float size, float y) {
        // Labels are 820 wide on a 900 panel. At heights 150 and -80 they lie 230 apart, more than
        // their own height of 160, so the boxes do not overlap.
        auto* t = box(&panel->GetGameObject(), name, {0, y}, {820, 160})->AddComponent<engine::Text>();
        t->SetText(text);
        t->SetFontSize(size);
        t->SetAlignment(engine::TextAlign::MiddleCenter);
        t->SetColor({0.25f, 0.2f, 0.35f, 1});
        return t;
    };
    label("Title", "Puzzle Parlor", 96, 150)->SetBold(true);
    label("Subtitle", "Main menu", 64, -80);
}

}  // namespace parlor
