#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "BottleFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"

namespace parlor::liquidsort::test {

// Bottles from the game's template drawn headless through the software renderer, under a camera
// of the given size and a picture of the given height: each picture is written as a PNG for people
// ("liquid_<name>.png" in the test's temporary folder) and read back pixel by pixel.
class BottlePictureTest : public BottleTest {
protected:
    BottlePictureTest(float cameraSize, int height, engine::Color background) : _cameraSize(cameraSize), _height(height) {
        auto* camera = engine->Scenes().ActiveScene().CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(cameraSize);
        camera->SetBackgroundColor(background);
    }

    const engine::SoftwareRenderer& Render(int width, const std::string& name) {
        engine::DrawList list;
        engine::BuildDrawList(*engine, list, width, _height);
        renderer.SetSampling(engine::SoftwareRenderer::Sampling::Nearest);
        renderer.Render(list);
        const std::string png = (std::filesystem::path(::testing::TempDir()) / ("liquid_" + name + ".png")).string();
        EXPECT_TRUE(renderer.SavePng(png)) << png;
        _width = width;
        return renderer;
    }
    float PixelsPerUnit() const { return static_cast<float>(_height) / (2 * _cameraSize); }
    // Picture coordinates of a world point.
    int Px(float x) const { return static_cast<int>(std::floor(static_cast<float>(_width) / 2.0f + x * PixelsPerUnit())); }
    int Py(float y) const { return static_cast<int>(std::floor(static_cast<float>(_height) / 2.0f - y * PixelsPerUnit())); }
    engine::Rgba8 At(float x, float y) const { return renderer.Pixel(Px(x), Py(y)); }

    engine::SpriteLibrary sprites;
    engine::TextService text;
    engine::SoftwareRenderer renderer{sprites, text};

private:
    float _cameraSize;
    int _height;
    int _width = 0;
};

}  // namespace parlor::liquidsort::test
