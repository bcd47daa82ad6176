/*
 * Times the software renderer on one fixed, synthetic draw list, at two output sizes. The list is
 * built once, outside the timed loop, and every iteration draws that same unchanged list, so the
 * figures cover rendering alone and not the building of items.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"

namespace {

using namespace engine;

// The corners run round the rectangle from (x, y + h), so 0 and 2 lie diagonally opposite: the
// panel's are (20, 1820), (20, 120), (1060, 120) and (1060, 1820).
DrawItem Quad(float x, float y, float w, float h, Color color, std::string sprite) {
    DrawItem item;
    item.color = color;
    item.sprite = std::move(sprite);
    item.corners[0] = {x, y + h};
    item.corners[1] = {x, y};
    item.corners[2] = {x + w, y};
    item.corners[3] = {x + w, y + h};
    return item;
}

// A busy board: a sliced panel, 500 pieces of 64 px in a 20 x 25 grid and 100 labels.
DrawList Board() {
    DrawList list;
    list.width = 1080;
    list.height = 1920;
    DrawItem panel = Quad(20, 120, 1040, 1700, {0.25f, 0.3f, 0.5f, 1}, "panel");
    panel.mode = ImageMode::Sliced;
    list.Add(panel);
    const char* keys[] = {"circle", "rounded_rect", "star", "heart", "coin", "ring", "gear", "lock"};
    for (int i = 0; i < 500; ++i) {
        // Columns step 50 for 64-wide pieces, so neighbours in a row overlap by 14; rows step 66
        // and leave a gap of 2.
        float x = 40 + (i % 20) * 50.0f, y = 140 + (i / 20) * 66.0f;
        Color tint{0.4f + 0.6f * ((i * 37) % 10) / 10.0f, 0.5f, 0.9f - 0.5f * ((i * 13) % 10) / 10.0f, 1};
        list.Add(Quad(x, y, 64, 64, tint, keys[i % 8]));
    }
    for (int i = 0; i < 100; ++i) {
        // Five labels a row, 9 apart, and each block of 25 moves back by 40: label 24 sits at y
        // 1766, label 25 at 1735.
        DrawItem text = Quad(40 + (i % 5) * 200.0f, 1730 + (i / 5) * 9.0f - (i / 25) * 40, 200, 48, Color::White(), "");
        text.kind = DrawKind::Text;
        text.text = "Level " + std::to_string(i + 1);
        text.fontSize = 32;
        list.Add(text);
    }
    return list;
}

void RenderBoard(benchmark::State& state, int outputWidth, int outputHeight) {
    SpriteLibrary sprites;
    TextService text;
    SoftwareRenderer renderer(sprites, text);
    renderer.SetOutputSize(outputWidth, outputHeight);
    DrawList list = Board();
    renderer.Render(list);  // fills the glyph cache
    for (auto _ : state) {
        renderer.Render(list);
        benchmark::DoNotOptimize(renderer.GetBitmap().Data().data());
    }
    state.counters["items"] = static_cast<double>(list.Size());
}

void BM_SoftwareRenderBoard1080x1920(benchmark::State& state) { RenderBoard(state, 1080, 1920); }
// The default window shows the same list at half size.
void BM_SoftwareRenderBoard540x960(benchmark::State& state) { RenderBoard(state, 540, 960); }

}  // namespace

BENCHMARK(BM_SoftwareRenderBoard1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRenderBoard540x960)->Unit(benchmark::kMillisecond);
