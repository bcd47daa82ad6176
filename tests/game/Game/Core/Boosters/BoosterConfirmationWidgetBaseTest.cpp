/*
 * Checks the confirmation step of a targeted booster: a tap on the shuffle button starts a wait,
 * and the booster is used and paid for when an eligible bottle is tapped. The fixture builds a
 * small liquid-sort game whose HUD, cameras, three-bottle board and confirmation service are
 * shared state for the button and the TestConfirmation widget. Taps enter through TapBooster and
 * TapItem; results are read back from the item layers, the HUD lock, the stock and
 * RecordingGameCommand::Log. Several tests end the wait in different ways and then call ExpectIdle
 * to see that the shared state was restored.
 */
#include "Game/Core/Boosters/BoosterConfirmationWidgetBase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Boosters/BoosterConfirmationHandlerBase.h"
#include "Game/Core/Camera/GameCameraConfig.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/BoosterConfirmationService/BoosterConfirmationService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Vantor/VoidType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "support/BoosterGameFixture.h"
#include "support/BoosterTargetBoard.h"
#include "support/RecordingFeedback.h"

namespace parlor {
namespace {

using B = BoosterConfigConstants;
using test::PickableItem;
using test::RecordingGameCommand;
using test::RecordingGameCommandStatus;
using test::Board;
using test::ItemView;
using test::ShuffleSelection;
using test::TestConfirmation;

class BoosterConfirmationWidgetBaseTest : public test::BoosterGameTest {
public:
    BoosterConfirmationWidgetBaseTest() {
        AddService<BoosterConfirmationService>();
        AddService<test::RecordingGlobalAudio>();
        AddService<test::RecordingHaptics>();
    }

    // The order matters: the config fills shuffle before the button and the confirmation take that
    // pointer, and the HUD, cameras and board stand ready before MakeConfirmation hands them to
    // the widget. ASSERT_TRUE stops the set-up early, so a missing config does not go on as a null
    // shuffle.
    void SetUp() override {
        StartGame();
        RegisterEveryGameCommand();
        ASSERT_TRUE(configService->TryGetConfig(B::Booster_Shuffle.Value(), shuffle));
        Meta()->BoosterModel.FreeBoosterUsageDict[MiniGameType::LiquidSort].insert(SerializableGuid(ShuffleStock).Value());
        // Three units let the tests tell the outcomes apart: the amount stays 3 after a cancel or
        // a dispose and falls to 2 after one use.
        ASSERT_TRUE(Grant(ResourceCollection(ResourceData(ShuffleStock, 3))));
        Play(MiniGameType::LiquidSort);

        engine::Scene& scene = engine->Scenes().ActiveScene();
        auto* camera = scene.CreateObject("GameCamera")->AddComponent<engine::Camera>();
        highlightCamera = scene.CreateObject("HighlightCamera")->AddComponent<engine::Camera>();
        // The highlight camera starts inactive, so that an active one later shows a running
        // confirmation and ExpectIdle can demand that it is off again.
        highlightCamera->GetGameObject().SetActive(false);
        cameras.emplace(*camera, GameCameraConfig{}, camera, highlightCamera);
        ServiceLocator::Global().Register<GameMenuScreenPresenter>(hud);
        ServiceLocator::Global().Register<CameraManager>(*cameras);

        // Bottles 1 and 2 can be shuffled; bottle 3 is on the board too.
        for (int id : {1, 2, 3}) {
            auto* view = scene.CreateObject("Bottle")->AddComponent<ItemView>();
            view->item = std::make_shared<const PickableItem>(id);
            board.emplace_back(view);
            // Only bottles 1 and 2 become eligible items, while all three join the board. That is
            // why a running confirmation is expected to give the layers {1, 1, 0}, and why a tap
            // on bottle 3 stands for a wrong target.
            if (id != 3) RecordingGameCommand::Items.push_back(std::dynamic_pointer_cast<const PickableItem>(view->item));
        }
        RecordingGameCommand::Targeted = {"LQSShuffleBoosterCommand"};

        engine::GameObject* slot = scene.CreateObject("ShuffleButton");
        auto* tapTarget = slot->AddComponent<UiButton>();
        tapTarget->SetButton(slot->AddComponent<engine::Button>());
        button = slot->AddComponent<BoosterButtonWidget>();
        button->SetParts({.boostersBtn = tapTarget});
        button->InitAbstract(Context());
        button->Setup(MiniGameType::LiquidSort, shuffle);
        hud.AddBoosterButton(*button);

        confirmation = MakeConfirmation();
    }

    // Creates a widget and wires it to the fixture's board and appear through pointers, so a test
    // may fill appear after the widget exists. SetParams counts as the first handler set. The test
    // that disposes widgets calls this again to get a fresh one, and alive then follows the new
    // widget.
    TestConfirmation* MakeConfirmation() {
        auto* widget = engine->Scenes().ActiveScene().CreateObject("Confirmation")->AddComponent<TestConfirmation>();
        widget->shuffle = shuffle;
        widget->board = &board;
        widget->appear = &appear;
        widget->InitAbstract(Context());
        widget->SetParams(std::make_shared<VoidType>());
        alive = engine::Ref<TestConfirmation>(widget);
        return widget;
    }

    void TapBooster() { button->Button()->InvokeClick(); }
    // A tap on a board item as the board hands it over first; whether the confirmation took it.
    bool TapItem(int id) { return confirmation->TryProceedWithConfirmation(board[static_cast<size_t>(id - 1)].Get()); }

    std::vector<int> Layers() const {
        std::vector<int> layers;
        for (const auto& view : board) layers.push_back(view->layer);
        return layers;
    }
    std::vector<int> Shuffled() const {
        std::vector<int> picked;
        for (const auto& run : RecordingGameCommand::Log) picked.push_back(run.PickedId);
        return picked;
    }
    IBoosterConfirmationService& Confirmations() { return Service<IBoosterConfirmationService>(); }

    // Nothing of a confirmation is left: no highlight, no lock, no bubble, no source.
    void ExpectIdle() {
        if (TestConfirmation* live = alive.Get()) {
            EXPECT_FALSE(live->IsWaitingForConfirmation());
        }
        EXPECT_EQ(Layers(), (std::vector<int>{0, 0, 0}));
        EXPECT_FALSE(highlightCamera->GetGameObject().ActiveSelf());
        EXPECT_EQ(hud.BoosterLockCount(), 0);
        EXPECT_FALSE(button->IsBlockedByGameView);
        EXPECT_EQ(hud.ConfirmationBubbleBooster(), nullptr);
        EXPECT_EQ(Confirmations().CompletionSource(), nullptr);
    }

    BoosterConfig* shuffle = nullptr;
    GameMenuScreenPresenter hud;
    // Optional because the manager is built from cameras that SetUp must first create in the
    // scene.
    std::optional<CameraManager> cameras;
    engine::Camera* highlightCamera = nullptr;
    Board board;
    // While empty, the start of a confirmation has nothing to wait for. A test that calls
    // emplace() holds the start open until it calls SetResult().
    std::optional<engine::TaskCompletionSource<>> appear;
    BoosterButtonWidget* button = nullptr;
    TestConfirmation* confirmation = nullptr;
    engine::Ref<TestConfirmation> alive;  // null once the widget was destroyed
};

TEST_F(BoosterConfirmationWidgetBaseTest, AWrongTapIsSwallowedAndTheRightOneUsesTheBoosterOnIt) {
    // The return value tells the board who owns the tap: false leaves it to the board, true means
    // the confirmation consumed it, even when the item was no valid target.
    EXPECT_FALSE(TapItem(1)) << "while idle the board handles its own taps";

    TapBooster();
    ASSERT_TRUE(confirmation->IsWaitingForConfirmation());
    EXPECT_EQ(Layers(), (std::vector<int>{1, 1, 0})) << "the eligible bottles are highlighted";
    EXPECT_TRUE(highlightCamera->GetGameObject().ActiveSelf());
    EXPECT_EQ(hud.BoosterLockCount(), 1);
    EXPECT_TRUE(button->IsBlockedByGameView);
    EXPECT_EQ(hud.ConfirmationBubbleBooster(), shuffle);
    EXPECT_EQ(Amount(ShuffleStock), 3) << "nothing is paid before the target";

    EXPECT_TRUE(TapItem(3)) << "an ineligible bottle's tap is swallowed";
    EXPECT_TRUE(confirmation->IsWaitingForConfirmation());
    // The first tap has blocked the button, so this one must change nothing. A second start would
    // show as a lock count of 2.
    TapBooster();
    EXPECT_EQ(hud.BoosterLockCount(), 1) << "the locked button starts no second confirmation";
    EXPECT_TRUE(Shuffled().empty());

    EXPECT_TRUE(TapItem(2));
    EXPECT_EQ(Shuffled(), (std::vector<int>{2}));
    EXPECT_EQ(Amount(ShuffleStock), 2) << "paid once, with the target";
    ExpectIdle();
    EXPECT_FALSE(TapItem(1)) << "idle again";
}

// Runs four ways to end a wait through the same checks. The cases share one game, which works
// because none of them may spend stock: the amount is still 3 when the next case starts.
TEST_F(BoosterConfirmationWidgetBaseTest, ACancelOrADisposeEndsTheWaitWithNothingUsedOrPaid) {
    struct Case {
        const char* name;
        void (*end)(BoosterConfirmationWidgetBaseTest&);
        // True where the ending takes the widget out of service, so that the loop must build a new
        // one before the next case can start a wait.
        bool disposes;
    };
    const Case cases[] = {
        {"cancel from the game", [](BoosterConfirmationWidgetBaseTest& t) { t.confirmation->TryCancelConfirmation(); }, false},
        {"cancel from the HUD", [](BoosterConfirmationWidgetBaseTest& t) { t.button->CancelConfirmation(); }, false},
        {"widget destroyed", [](BoosterConfirmationWidgetBaseTest& t) { t.engine->Destroy(&t.confirmation->GetGameObject()); },
         true},
        {"widget initialised again", [](BoosterConfirmationWidgetBaseTest& t) { t.confirmation->InitAbstract(t.Context()); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TapBooster();
        ASSERT_TRUE(confirmation->IsWaitingForConfirmation());
        c.end(*this);
        // Gives a destroyed object a frame to go before the state is checked; the two cancel cases
        // pass through the same frame.
        Tick();
        ExpectIdle();
        EXPECT_TRUE(Shuffled().empty());
        EXPECT_EQ(Amount(ShuffleStock), 3);
        if (c.disposes) {
            // A disposed widget no longer answers for the booster: the button's tap asks nobody.
            TapBooster();
            ExpectIdle();
            confirmation = MakeConfirmation();
        }
    }
}

TEST_F(BoosterConfirmationWidgetBaseTest, DisposedDuringTheStartTheWaitStillEndsAndReleasesTheLock) {
    // Holds the start at the bubble's appearing. The lock is already taken at that point, so a
    // dispose here has to release it without help from the rest of the start.
    appear.emplace();
    TapBooster();
    EXPECT_EQ(hud.BoosterLockCount(), 1);
    engine->Destroy(&confirmation->GetGameObject());
    Tick();
    ExpectIdle();
    appear->SetResult();  // the bubble's appear ends after the widget went
    // Lets whatever was waiting on the appear run on without its widget. It must not lock the HUD
    // again, highlight bottles or use the booster, hence the second ExpectIdle.
    Tick();
    ExpectIdle();
    EXPECT_TRUE(Shuffled().empty());
    EXPECT_EQ(Amount(ShuffleStock), 3);
}

TEST_F(BoosterConfirmationWidgetBaseTest, ATapDuringTheStartCountsOnceTheStartEnds) {
    appear.emplace();
    TapBooster();
    EXPECT_TRUE(TapItem(1));
    EXPECT_TRUE(Shuffled().empty()) << "still appearing";
    appear->SetResult();
    // No Tick comes between SetResult and this check: the early tap on bottle 1 was kept and is
    // carried out as soon as the start completes.
    EXPECT_EQ(Shuffled(), (std::vector<int>{1}));
    ExpectIdle();
}

TEST_F(BoosterConfirmationWidgetBaseTest, NewParametersReplaceTheHandlersForTheSameBooster) {
    confirmation->SetParams(std::make_shared<VoidType>());
    // One set comes from MakeConfirmation in SetUp and one from the line above.
    EXPECT_EQ(confirmation->handlerSets, 2);
    TapBooster();
    EXPECT_TRUE(confirmation->IsWaitingForConfirmation()) << "the booster is still answered, by the new handler";
    EXPECT_TRUE(TapItem(2));
    EXPECT_EQ(Shuffled(), (std::vector<int>{2}));
    ExpectIdle();
}

TEST_F(BoosterConfirmationWidgetBaseTest, TheHandlerReadsOnlyItsOwnGameStatus) {
    std::optional<engine::TaskCompletionSource<>> none;
    ShuffleSelection handler(*shuffle, &hud, &*cameras, board, none);
    RecordingGameCommandStatus status;
    // Only bottle 1 is listed in this status, so bottle 2 is refused here although the fixture's
    // command items include it. Eligibility follows the status passed in.
    status.GameItemModels = {board[0]->item};
    EXPECT_TRUE(handler.GetHighlightableIds(nullptr).empty());
    EXPECT_EQ(handler.GetHighlightableIds(&status).size(), 1u);
    EXPECT_TRUE(handler.IsValidSelection(board[0].Get(), &status));
    EXPECT_FALSE(handler.IsValidSelection(board[1].Get(), &status));
    EXPECT_FALSE(handler.IsValidSelection(nullptr, &status));
    // A null status yields an empty list, but a status of another command's type throws
    // std::bad_cast instead of passing for an empty one.
    VTCommand<>::Status other;
    EXPECT_THROW(handler.GetHighlightableIds(&other), std::bad_cast);
}

TEST_F(BoosterConfirmationWidgetBaseTest, AWidgetThatOutlivesTheServiceGoesWithoutTouchingIt) {
    // As when the engine shuts down with a level open: the global services go before the board.
    engine::Ref<TestConfirmation> widget = confirmation;
    // The service is reached through its interface, so it is cast across to Component to be
    // destroyed. The widget is still alive at this point and has to cope with the missing service
    // when its own turn comes.
    engine->Destroy(&dynamic_cast<engine::Component&>(Confirmations()));
    Tick();
    engine->Destroy(&confirmation->GetGameObject());
    Tick();
    EXPECT_TRUE(widget.IsNull());
}

}  // namespace
}  // namespace parlor
