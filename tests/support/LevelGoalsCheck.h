#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/LevelGoalsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/Text.h"
#include "engine/world/BuildDrawList.h"
#include "support/TestPaths.h"

namespace parlor::test {

// The goals pop-up of a level that is starting, once it shows: its title and line are the
// game's, every text of it fits its box; the frame is kept as `shot`.png where PARLOR_SHOT_DIR
// says. `tick` runs a frame.
inline void ExpectLevelGoals(engine::Engine& game, IUiManagerService& screens, const std::function<void()>& tick, const std::string& title,
                             const std::string& description, const std::string& shot) {
    LevelGoalsPopUpView* view = nullptr;
    for (int frame = 0; frame < 600 && !(screens.TryGetTopWindow(ScreenIds::LevelGoalsPopUp, view) && view); ++frame) tick();
    ASSERT_NE(view, nullptr) << "the goals pop-up opens";
    // Settled, half way through its hold.
    for (int frame = 0; frame < static_cast<int>(LevelGoalsPopUpView::SlideFrames) + 4; ++frame) tick();
    ASSERT_NE(view->TitleText(), nullptr);
    ASSERT_NE(view->DescriptionText(), nullptr);
    EXPECT_EQ(view->TitleText()->GetText(), title);
    EXPECT_EQ(view->DescriptionText()->GetText(), description);

    engine::SpriteLibrary sprites;
    sprites.AddFolder(std::filesystem::path(PARLOR_ASSETS_DIR) / "Sprites");
    engine::SpriteLibrary* before = engine::SpriteLibrary::CurrentForLoading();
    engine::SpriteLibrary::SetCurrent(&sprites);
    engine::DrawList list;
    engine::BuildDrawList(game, list, 540, 960);
    for (const engine::LayoutAudit::Fault& fault : engine::LayoutAudit::Check(game, {540, 960}))
        if (fault.path.find(view->GetGameObject().Name()) != std::string::npos) ADD_FAILURE() << engine::LayoutAudit::Describe(fault);
    engine::SpriteLibrary::SetCurrent(before);
    if (const char* keep = std::getenv("PARLOR_SHOT_DIR")) {
        engine::TextService text;
        engine::SoftwareRenderer renderer(sprites, text);
        renderer.Render(list);
        EXPECT_TRUE(renderer.SavePng((std::filesystem::path(keep) / (shot + ".png")).string()));
    }
}

}  // namespace parlor::test
