/*
 * Boots the game from a private copy of its assets in which the capture-cat sequence holds just
 * one fixture level and the colour variant is switched on. Boot prepares the files, builds the
 * game from them and runs to the main menu, so it comes first in a test. StartFromCard then goes
 * from the menu into the level's scene. The accessors look their object up anew at every call, so
 * they follow a level that is replaced or dropped and may return null.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameInstaller.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameManager.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/BootSceneFixture.h"
#include "support/TestPaths.h"

namespace parlor::capturecat::test {

namespace fs = std::filesystem;

// Names the level file and the sequence entry alike, and both must agree for the level to be
// found.
inline constexpr const char* FixtureUuid = "0c7c0000-0000-4000-8000-000000000101";

// The game over a copy of its assets whose capture-cat sequence is the fixture level (a red block
// and a blue one) and whose colour variant is on for capture cat's retries from its first level.
class CaptureCatBootTest : public parlor::test::BootSceneTest {
protected:
    // All changes to the files come before Build, so the game starts with them in place. They
    // touch only the copy, and the project's own assets stay as they are.
    void Boot() {
        const fs::path game = assets.Root() / "game";
        fs::copy(PARLOR_ASSETS_DIR, game, fs::copy_options::recursive);
        const std::string file = std::string("CaptureCat_") + FixtureUuid + ".json";
        fs::create_directories(game / "StreamingAssets/Configs/CaptureCat");
        fs::copy_file(fs::path(PARLOR_TEST_FIXTURES) / "Levels/CaptureCat" / file, game / "StreamingAssets/Configs/CaptureCat" / file,
                      fs::copy_options::overwrite_existing);
        // With one entry that loops from level 1, later level numbers play the fixture level too,
        // so a test can set the progress to the sixth level without more level files.
        assets.Write("game/StreamingAssets/Configs/Sequences/CaptureCatLevelsSequence.json",
                     std::string(R"({"sequence_name": "CaptureCatLevelsSequence", "loop_from_level": 1, "levels": [
                         {"difficulty": "normal", "mini_game_type": "capture_cat", "skip_reward": false, "uuid": ")") +
                         FixtureUuid + R"("}]})");
        const fs::path variants = game / "Configs/SeedColorVariant/SeedColorVariantConfig.json";
        // The reading stream is a temporary that closes at the end of this statement. The file is
        // therefore free when it is opened again below for writing.
        nlohmann::json config = nlohmann::json::parse(std::ifstream(variants));
        for (auto& entry : config["MiniGameSeedColorVariants"])
            if (entry["MiniGameType"] == static_cast<int>(MiniGameType::CaptureCat)) {
                entry["VariantEnabled"] = true;
                entry["VariantStartLevel"] = 1;
            }
        std::ofstream(variants) << config.dump(2);
        Build(game);
        ASSERT_LT(RunToMainMenu(), 5.0);
        // The board's one-time explanations count as seen, so a level opens on its board.
        for (const char* key : {"BlockWithDirection", "CatBox", "CombinedBlock"}) Meta()->TutorialModel.ViewedTutorialKeys.insert(key);
    }
    // The card's start of the level, into the scene until `drawn` holds, past the level's goal.
    void StartFromCard(const std::function<bool()>& drawn) {
        // The command sets the level up first, and the state change then opens the scene that
        // shows it.
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Find<CommandService>(), MiniGameType::CaptureCat);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
        // The change runs on over the coming frames and its result is not awaited here, so the
        // ticks below carry it through.
        Find<GameStateService>().ChangeState(GameStateType::Game_CaptureCat).Forget();
        // The order matters: the goals are skipped once the scene is drawn, and the last wait
        // makes sure no window is left open over the board.
        ASSERT_TRUE(TickUntil(drawn));
        ASSERT_TRUE(SkipLevelGoals());
        ASSERT_TRUE(TickUntil([this] { return !Find<IUiManagerService>().IsAnyWindowOpened(); }));
    }
    std::shared_ptr<GameMetaModelContainer> Meta() { return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }
    std::shared_ptr<CaptureCatModelContainer> Level() { return Find<IModelContainerService>().GetContainer<CaptureCatModelContainer>(); }
    // The colours come in the board's block order, so two swapped colours show up as a reversed
    // list.
    std::vector<CtcColor> BlockColors() {
        std::vector<CtcColor> colors;
        for (const auto& block : Level()->Board->Blocks()) colors.push_back(block->Color);
        return colors;
    }
    // Returns null until a loaded scene has the installer on its root object, so it can be polled
    // while the scene is loading.
    CaptureCatGameInstaller* Installer() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            if (auto* sceneRoot = scene->Find(GameStateScenes::RootName))
                if (auto* installer = sceneRoot->GetComponent<CaptureCatGameInstaller>()) return installer;
        return nullptr;
    }
};

}  // namespace parlor::capturecat::test
