#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/world/BuildDrawList.h"
#include "support/TestPaths.h"

namespace parlor::capturecat::test {

// The capture-cat frame as the window draws it, with the shipped pictures; kept where
// PARLOR_SHOT_DIR says, else removed.
inline void SaveCtcBoardShot(engine::Engine& game, const std::string& name, int width, int height) {
    engine::SpriteLibrary sprites;
    sprites.AddFolder(std::filesystem::path(PARLOR_ASSETS_DIR) / "Sprites");
    // The tint is resolved through the drawing library.
    engine::SpriteLibrary* before = engine::SpriteLibrary::CurrentForLoading();
    engine::SpriteLibrary::SetCurrent(&sprites);
    engine::DrawList list;
    engine::BuildDrawList(game, list, width, height);
    engine::SpriteLibrary::SetCurrent(before);
    engine::TextService text;
    engine::SoftwareRenderer renderer(sprites, text);
    renderer.Render(list);
    const char* keep = std::getenv("PARLOR_SHOT_DIR");
    const std::filesystem::path png = std::filesystem::path(keep ? keep : ::testing::TempDir()) / (name + ".png");
    EXPECT_TRUE(renderer.SavePng(png.string()));
    if (!keep) std::filesystem::remove(png);
}

}  // namespace parlor::capturecat::test
