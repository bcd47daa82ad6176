#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Managers/TRMGameInstaller.h"
#include "Game/Minigames/TripleMatch/Managers/TRMGameManager.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemsWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWallsWidget.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/world/BuildDrawList.h"
#include "support/BootSceneFixture.h"
#include "support/TestPaths.h"

namespace parlor::triplematch::test {

namespace fs = std::filesystem;

// The booted game over a copy of its assets whose triple-match sequence is one level, that level
// started and shown through the real triple-match scene.
class TRMFieldBootTest : public parlor::test::BootSceneTest {
public:
    static constexpr const char* LevelUuid = "7e1a0000-0000-4000-8000-0000000000f1";
    static constexpr const char* FixtureLevel = "TripleMatch_7e1a0000-0000-4000-8000-000000000001.json";

    // 45 items of 12 kinds on two layers of a 5 × 5 grid; one objective of 3 Item1.
    static std::string PileLevel() {
        std::string items;
        for (int i = 0; i < 45; ++i) {
            const int kind = i < 18 ? i / 6 : 3 + (i - 18) / 3;
            const int cell = i % 25, layer = i / 25;
            const float x = -0.4f + 0.2f * static_cast<float>(cell % 5), z = -0.8f + 0.4f * static_cast<float>(cell / 5);
            if (!items.empty()) items += ",";
            items += "{\"item_type\": " + std::to_string(kind) + ", \"layer\": " + std::to_string(layer) + ", \"position\": {\"x\": " +
                     std::to_string(x) + ", \"y\": " + std::to_string(0.15f * static_cast<float>(layer)) + ", \"z\": " + std::to_string(z) + "}}";
        }
        return std::string(R"({"level_name": "Pile", "mini_game_type": "triple_match", "uuid": ")") + LevelUuid +
               R"(", "seed": 3, "time_limit": 0, "items": [)" + items + R"(], "objectives": [{"item_type": "Item1", "count": 3}]})";
    }

    // `level` empty: the shipped fixture level. `patch` edits the copied assets before the boot.
    void Boot(const std::string& level, const std::function<void(const fs::path&)>& patch = {}) {
        const fs::path game = assets.Root() / "game";
        if (!fs::exists(game)) {
            fs::copy(PARLOR_ASSETS_DIR, game, fs::copy_options::recursive);
            const fs::path levels = game / "StreamingAssets/Configs/TripleMatch";
            fs::create_directories(levels);
            std::string uuid = "7e1a0000-0000-4000-8000-000000000001";
            if (level.empty()) {
                fs::copy_file(fs::path(PARLOR_TEST_FIXTURES) / "Levels/TripleMatch" / FixtureLevel, levels / FixtureLevel);
            } else {
                uuid = LevelUuid;
                assets.Write("game/StreamingAssets/Configs/TripleMatch/TripleMatch_" + uuid + ".json", level);
            }
            assets.Write("game/StreamingAssets/Configs/Sequences/TripleMatchLevelsSequence.json",
                         R"({"sequence_name": "TripleMatchLevelsSequence", "loop_from_level": 1, "levels": [
                             {"difficulty": "normal", "mini_game_type": "triple_match", "skip_reward": false, "uuid": ")" +
                             uuid + R"("}]})");
            if (patch) patch(game);
            Build(game);
        } else {
            Relaunch(game);
        }
        ASSERT_LT(RunToMainMenu(), 5.0);
    }

    // The start (a life, the set-up) and the change to the game's state, as a card's play does;
    // returns once the level's goal is skipped.
    void StartLevel() {
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Find<CommandService>(), MiniGameType::TripleMatch);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
        Find<GameStateService>().ChangeState(GameStateType::Game_TripleMatch).Forget();
        engine::ConsoleCapture console;
        const bool spawned = TickUntil([this] { return Items() && !Items()->GameItems().empty(); });
        if (!spawned)
            for (const auto& line : console.Lines()) ADD_FAILURE() << line.text;
        ASSERT_TRUE(spawned) << (Installer() ? "scene" : "no scene") << (Items() ? " items" : " no items");
    }

    TRMGameInstaller* Installer() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            if (auto* sceneRoot = scene->Find(GameStateScenes::RootName))
                if (auto* installer = sceneRoot->GetComponent<TRMGameInstaller>()) return installer;
        return nullptr;
    }
    template <class T>
    T* SceneService() {
        return Installer() ? ServiceLocator::ForSceneOf(*Installer()).TryGet<T>() : nullptr;
    }
    TRMGameFieldItemsWidget* Items() {
        TRMGameInstaller* installer = Installer();
        return installer ? installer->GetGameObject().GetComponentInChildren<TRMGameFieldItemsWidget>(true) : nullptr;
    }
    TRMGameFieldWallsWidget* Walls() {
        TRMGameInstaller* installer = Installer();
        return installer ? installer->GetGameObject().GetComponentInChildren<TRMGameFieldWallsWidget>(true) : nullptr;
    }
    // The frame at half the reference size as the window draws it (the scene outlines its own
    // items), as a PNG "trm-field-<name>.png" in the temporary folder; returns the picture.
    engine::Bitmap Shot(const std::string& name) {
        engine::SpriteLibrary sprites(32);
        engine::TextService text;
        // The library the frame is drawn with is the host's, where the outline's rim goes.
        engine::SpriteLibrary* previous = engine::SpriteLibrary::CurrentForLoading();
        engine::SpriteLibrary::SetCurrent(&sprites);
        engine::DrawList list;
        engine::BuildDrawList(*engine, list, 540, 960);
        engine::SoftwareRenderer renderer(sprites, text);
        renderer.Render(list);
        engine::SpriteLibrary::SetCurrent(previous);
        const std::string path = (fs::temp_directory_path() / ("trm-field-" + name + ".png")).string();
        EXPECT_TRUE(renderer.SavePng(path)) << path;
        std::optional<engine::Bitmap> shot = engine::Bitmap::Load(path);
        return shot ? *shot : engine::Bitmap(1, 1);
    }
    // Pixels of the outline's colour.
    static int OutlinePixels(const engine::Bitmap& shot) {
        int count = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) {
                const auto p = shot.Pixel(x, y);
                count += p.r == 255 && p.g > 200 && p.g < 235 && p.b > 35 && p.b < 70;
            }
        return count;
    }
    engine::PhysicsWorld& World() { return SceneService<engine::PhysicsSimulation>()->World(); }
    // Ticks until every item was released and shown (the goal's close comes first).
    void WaitShown() {
        ASSERT_TRUE(TickUntil([this] {
            for (TRMGameFieldItemWidget* item : Items()->GameItems())
                if (item->IsKinematic() || !item->RenderersEnabled()) return false;
            return true;
        }, 300));
    }
    // Shown, then 4 s for the heap to come to rest.
    void Settle() {
        WaitShown();
        Tick(240);
    }
};

}  // namespace parlor::triplematch::test
