/*
 * Times turning a populated scene into a draw list, without any drawing. The scene is built once
 * with a camera, a grid of world sprites and a canvas of text labels, and then stays unchanged.
 * The engine is never ticked, so the timed loop holds the list building alone.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using namespace engine;

// The scene side of a busy board: 500 world sprites in a 20 x 25 grid under a board object,
// and a HUD canvas with 100 labels in rows of panels.
void BuildDrawListForBoard(benchmark::State& state) {
    Console::SetStderrEnabled(false);
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    scene.CreateObject("Camera")->AddComponent<Camera>()->SetOrthographicSize(14);
    GameObject* board = scene.CreateObject("Board");
    const char* keys[] = {"circle", "rounded_rect", "star", "heart", "coin", "ring", "gear", "lock"};
    for (int i = 0; i < 500; ++i) {
        GameObject* piece = board->CreateChild("Piece" + std::to_string(i));
        // The remainder gives the column and the integer division the row, with offsets that
        // centre the grid on the origin: piece 43 is in column 3, row 2, at (-6.5, -10), and piece
        // 499 is at (9.5, 12).
        piece->GetTransform().SetLocalPosition({(i % 20) - 9.5f, (i / 20) - 12.0f, 0});
        auto* sprite = piece->AddComponent<SpriteRenderer>();
        // Eight sprites and three layer orders cycle separately, so pieces created one after
        // another never share either, and a pairing repeats only after 24 pieces.
        sprite->SetSprite(keys[i % 8]);
        sprite->SetSize({0.9f, 0.9f});
        sprite->SetOrderInLayer(i % 3);
    }
    GameObject* hud = scene.CreateObject("Hud");
    hud->AddComponent<CanvasScaler>();
    hud->AddComponent<Canvas>();
    for (int row = 0; row < 20; ++row) {
        GameObject* panel = hud->CreateChild("Row" + std::to_string(row));
        RectTransform* rt = panel->EnsureRectTransform();
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        // Rows are 90 apart and 80 high, which leaves a gap of 10.
        rt->SetAnchoredPosition({0, -90.0f * static_cast<float>(row)});
        rt->SetSizeDelta({-40, 80});
        for (int col = 0; col < 5; ++col) {
            GameObject* label = panel->CreateChild("Label" + std::to_string(col));
            RectTransform* lr = label->EnsureRectTransform();
            // Each label takes a fifth of its panel's width; column 4 runs from 0.8 to 1.
            lr->SetAnchors({0.2f * static_cast<float>(col), 0}, {0.2f * static_cast<float>(col + 1), 1});
            lr->SetSizeDelta({-8, -8});
            auto* text = label->AddComponent<Text>();
            // Numbers run from 0 to 99, so no two labels have the same text.
            text->SetText("Score " + std::to_string(row * 5 + col));
            text->SetFontSize(36);
        }
    }
    // One list serves all the iterations, so storage it keeps from one build can be reused by the
    // next.
    DrawList list;
    for (auto _ : state) {
        BuildDrawList(engine, list, 1080, 1920);
        benchmark::DoNotOptimize(list.Items().data());
    }
    // The size after the last build shows whether a change in time comes from a different amount
    // of work.
    state.counters["items"] = static_cast<double>(list.Size());
}
BENCHMARK(BuildDrawListForBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
