#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/world/BuildDrawList.h"

namespace parlor::test {

// The engine's frame at half the reference size, drawn by the software renderer and kept as a
// PNG in the temporary folder; returns the picture as written (1 × 1 when it could not be read).
inline engine::Bitmap FrameShot(engine::Engine& game, const std::string& fileName) {
    const std::string name = (std::filesystem::temp_directory_path() / fileName).string();
    engine::DrawList list;
    engine::BuildDrawList(game, list, 540, 960);
    engine::TextService text;
    engine::SpriteLibrary sprites(32);
    engine::SoftwareRenderer renderer(sprites, text);
    renderer.Render(list);
    EXPECT_TRUE(renderer.SavePng(name)) << name;
    std::optional<engine::Bitmap> shot = engine::Bitmap::Load(name);
    return shot ? *shot : engine::Bitmap(1, 1);
}

}  // namespace parlor::test
