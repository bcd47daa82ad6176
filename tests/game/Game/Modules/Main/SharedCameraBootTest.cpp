#include <gtest/gtest.h>

#include <functional>

#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameInstaller.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameInstaller.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameInstaller.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/Engine.h"
#include "engine/world/Camera.h"
#include "support/FixtureGameTest.h"

namespace parlor::test {
namespace {

class SharedCameraBootTest : public FixtureGameTest {};

// The win pop-up's try-new builds the unlocked game while the won game, with its own higher
// camera, is still shown. The games drawn through the shared camera must take the boot scene's,
// which outlives the shown game, or they lose their camera when the shown game unloads.
TEST_F(SharedCameraBootTest, AGameBuiltAheadTakesTheBootCameraNotTheShownGamesOwn) {
    BootToMenu();
    struct Case {
        GameStateType state;
        std::function<engine::Camera*()> camera;
    };
    const Case cases[] = {
        {GameStateType::Game_TileSort,
         [this] { return SceneRootComponent<tilesort::TileSortGameInstaller>()->gameCamera.Get(); }},
        {GameStateType::Game_ClosetSort,
         [this] { return SceneRootComponent<closetsort::ClosetSortGameInstaller>()->_camera.Get(); }},
        {GameStateType::Game_TableSort,
         [this] { return SceneRootComponent<tablesort::TableSortGameInstaller>()->_camera.Get(); }},
    };
    IGameStateService& states = *ServiceLocator::Global().TryGet<IGameStateService>();
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.state));
        engine::GameObject* shown = engine->Scenes().ActiveScene().CreateObject("ShownGameCamera");
        shown->AddComponent<engine::Camera>()->SetDepth(10);
        ASSERT_EQ(engine::Camera::Main(*engine)->GetGameObject().Name(), "ShownGameCamera");

        auto preload = states.PreloadState(c.state);
        ASSERT_TRUE(TickUntil([&] { return preload.IsCompleted(); }));
        ASSERT_TRUE(preload.IsCompletedSuccessfully());
        engine::Camera* taken = c.camera();
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->GetGameObject().Name(), GameStateScenes::SharedCameraName);

        engine->Destroy(shown);
        auto unload = states.UnloadPreloadedState(c.state);
        ASSERT_TRUE(TickUntil([&] { return unload.IsCompleted(); }));
    }
}

}  // namespace
}  // namespace parlor::test
