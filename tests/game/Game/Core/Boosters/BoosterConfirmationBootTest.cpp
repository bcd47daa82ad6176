/*
 * Runs one targeted booster through the booted game, from the tap on its button to its use on a
 * picked bottle. The test boots to the main menu, marks a level as being played, registers a
 * recording command in place of the real shuffle and builds the scene parts that the boot does not
 * provide. It then taps, picks a wrong bottle and a right one, and reads the outcome from the
 * recorded log, the layers, the lock count and the saved model. Objects on the stack are lent to
 * the engine and the global locator, so the end of the test has to take them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Core/Camera/GameCameraConfig.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Services/BoosterConfirmationService/BoosterConfirmationService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "support/BootSceneFixture.h"
#include "support/BoosterTargetBoard.h"

namespace parlor {
namespace {

using B = BoosterConfigConstants;
using test::RecordingGameCommand;

// Gives the progression a level that is being played, with a fresh id and the liquid-sort type and
// nothing more.
class PlayedLevel final : public AbstractMiniGameLevelData {
public:
    PlayedLevel() : AbstractMiniGameLevelData(Guid::NewGuid(), MiniGameType::LiquidSort) {}
};

// The shipped game, booted as `parlor` boots it, with a liquid-sort level up whose shuffle needs
// a bottle: the booster button, the game's confirmation widget and the booted confirmation
// service, dispatch and inventory take the booster from the tap to its use on the picked bottle.
class BoosterConfirmationBootTest : public test::BootSceneTest {};

TEST_F(BoosterConfirmationBootTest, TheBootedGameUsesATargetedBoosterOnTheBottleThePlayerPicks) {
    BoosterConfirmationBootTest& game = *this;
    game.Build();
    // The services and the saved model are looked up only after this, once the boot has reached
    // the menu.
    ASSERT_LT(game.RunToMainMenu(), 5.0);

    auto meta = game.Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
    ASSERT_NE(meta, nullptr);
    auto& progression = meta->LevelProgressionModel;
    // Checked first because the next line writes through the pointer.
    ASSERT_NE(progression.GetMinigameProgression(MiniGameType::LiquidSort), nullptr);
    progression.GetMinigameProgression(MiniGameType::LiquidSort)->CurrentLevelIndex = 8;
    progression.CurrentlyPlayingMiniGameType = MiniGameType::LiquidSort;
    // The entry has to exist before its level data can be assigned through it.
    progression.CurrentlyPlayingSequenceEntry = MinigameLevelEntryData{};
    progression.CurrentlyPlayingSequenceEntry->LevelData = std::make_shared<PlayedLevel>();

    // The recorder keeps its state in static members shared between tests, so leftovers are
    // cleared before use.
    RecordingGameCommand::Log.clear();
    RecordingGameCommand::Refusal.clear();
    // Marks the command as one that needs a target, which makes the tap ask for a bottle instead
    // of running it straight away.
    RecordingGameCommand::Targeted = {"LQSShuffleBoosterCommand"};
    RecordingGameCommand::Items.clear();
    // The dispatch service finds the command by this name, so the same text has to appear in
    // Targeted, here and in the call inside.
    game.Find<BoosterDispatchService>().RegisterGameCommand(
        "LQSShuffleBoosterCommand", [](CommandService& service, const BoosterGameCommandArgs& args) -> VTCommand<>& {
            return test::RecordingGameCommandExtensions::GetRecordingGameCommand(service, "LQSShuffleBoosterCommand", 0,
                                                                                 args.AdditionalData);
        });
    BoosterConfig* shuffle = nullptr;
    ASSERT_TRUE(game.Find<ConfigService>().TryGetConfig(B::Booster_Shuffle.Value(), shuffle));

    // The level scene's part: the HUD, the cameras and the board with three bottles, two of them
    // eligible.
    engine::Scene& scene = game.engine->Scenes().ActiveScene();
    GameMenuScreenPresenter hud;
    auto* camera = scene.CreateObject("GameCamera")->AddComponent<engine::Camera>();
    auto* highlight = scene.CreateObject("HighlightCamera")->AddComponent<engine::Camera>();
    CameraManager cameras(*camera, GameCameraConfig{}, camera, highlight);
    // The locator is global and refers to objects on this test's stack, hence the matching
    // Unregister calls at the end.
    ServiceLocator::Global().Register<GameMenuScreenPresenter>(hud);
    ServiceLocator::Global().Register<CameraManager>(cameras);
    test::Board board;
    // Bottles 1, 2 and 3 end up at board[0], board[1] and board[2]. Only the first two go into
    // Items, which makes board[2] the one that cannot be picked.
    for (int id : {1, 2, 3}) {
        auto* view = scene.CreateObject("Bottle")->AddComponent<test::ItemView>();
        auto item = std::make_shared<const test::PickableItem>(id);
        view->item = item;
        board.emplace_back(view);
        if (id != 3) RecordingGameCommand::Items.push_back(item);
    }
    // Left empty. The widget receives just the address of this and of the board, so both have to
    // outlive it.
    std::optional<engine::TaskCompletionSource<>> noAppear;
    auto* confirmation = scene.CreateObject("Confirmation")->AddComponent<test::TestConfirmation>();
    confirmation->shuffle = shuffle;
    confirmation->board = &board;
    confirmation->appear = &noAppear;
    // The services come first, then the parameters, the same order in which the button below is
    // initialised and set up.
    confirmation->InitAbstract(game.Context());
    confirmation->SetParams(std::make_shared<VoidType>());

    engine::GameObject* slot = scene.CreateObject("ShuffleButton");
    auto* tapTarget = slot->AddComponent<UiButton>();
    tapTarget->SetButton(slot->AddComponent<engine::Button>());
    auto* button = slot->AddComponent<BoosterButtonWidget>();
    // The tap target is the only part handed over; the others keep their defaults.
    button->SetParts({.boostersBtn = tapTarget});
    button->InitAbstract(game.Context());
    button->Setup(MiniGameType::LiquidSort, shuffle);
    hud.AddBoosterButton(*button);
    game.Tick();

    // The tap must not run the command yet: it raises the eligible bottles to the highlighted
    // layer, locks the booster buttons and waits for a pick.
    tapTarget->InvokeClick();
    ASSERT_TRUE(confirmation->IsWaitingForConfirmation());
    EXPECT_EQ(board[0]->layer, GameObjectLayers::GameHighlighted);
    EXPECT_EQ(board[2]->layer, GameObjectLayers::Default);
    EXPECT_EQ(hud.BoosterLockCount(), 1);
    // The result is true for the wrong bottle as well, so it does not tell whether the booster was
    // used. Only the empty log does, and the wait goes on.
    EXPECT_TRUE(confirmation->TryProceedWithConfirmation(board[2].Get()));
    EXPECT_TRUE(RecordingGameCommand::Log.empty()) << "not an eligible bottle";
    EXPECT_TRUE(confirmation->TryProceedWithConfirmation(board[1].Get()));
    ASSERT_EQ(RecordingGameCommand::Log.size(), 1u);
    // board[1] holds the bottle with id 2, so this shows that the picked item itself, not its
    // index, reached the command.
    EXPECT_EQ(RecordingGameCommand::Log[0].PickedId, 2);
    EXPECT_TRUE(meta->BoosterModel.FreeBoosterUsageDict[MiniGameType::LiquidSort].contains(
        shuffle->ResourceConfig.Uuid().Value()))
        << "the first use, free, is counted";
    // The successful pick undoes what the tap set up: the lock is released, the highlight removed
    // and the service's pending completion cleared.
    EXPECT_EQ(hud.BoosterLockCount(), 0);
    EXPECT_EQ(board[1]->layer, GameObjectLayers::Default);
    EXPECT_EQ(game.Find<BoosterConfirmationService>().CompletionSource(), nullptr);

    // The widget goes first, while the board, HUD and cameras it may reach still exist. The tick
    // lets the destruction happen before the locator entries are removed and the locals end.
    game.engine->Destroy(&confirmation->GetGameObject());
    game.Tick();
    ServiceLocator::Global().Unregister<CameraManager>();
    ServiceLocator::Global().Unregister<GameMenuScreenPresenter>();
}

}  // namespace
}  // namespace parlor
