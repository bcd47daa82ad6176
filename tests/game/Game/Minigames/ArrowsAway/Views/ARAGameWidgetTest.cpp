#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ARABoardFixture.h"
#include "Game/Core/Views/GameTimerState.h"
#include "Game/Minigames/ArrowsAway/Boosters/ARABoosterConfirmationWidget.h"
#include "Game/Minigames/ArrowsAway/Boosters/ARAMagicWandBoosterUiEffectWidget.h"
#include "Game/Core/Boosters/GameObjectLayers.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAResetAttemptsCommand.h"
#include "Game/Minigames/ArrowsAway/Models/ARAGridBuilder.h"
#include "Game/Minigames/ArrowsAway/Managers/ARAGameManager.h"
#include "Game/Minigames/ArrowsAway/Views/ARADotsWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARAGameTimerWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARAGameWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Hud/AttemptItemView.h"
#include "Ui/Hud/AttemptsView.h"
#include "Utilities/MainThreadHelper.h"
#include "support/AnalyticsJournal.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleEmitter.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::arrowsaway {
namespace {

TEST(ARAGameWidgetBoardStateTest, TheDumpListsTheGridTheAttemptsAndEachArrowLeftInLevelOrder) {
    struct Case {
        const char* name;
        std::shared_ptr<ARALevelData> level;
        int attemptsLeft;
        int removed;  // arrows taken off the grid first, from the first
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"one arrow up", test::MakeLevel(4, 3, {{{1, 0}, {1, 1}}}), 3, 0,
         R"({"grid_w":4,"grid_h":3,"attempts_left":3,"arrows":[{"id":0,"x":1,"y":0,"dx":0,"dy":-1}]})"},
        {"the wall, arrow 0 gone", test::WallLevel(), 1, 1,
         R"({"grid_w":5,"grid_h":3,"attempts_left":1,"arrows":[{"id":1,"x":1,"y":1,"dx":1,"dy":0},)"
         R"({"id":2,"x":1,"y":2,"dx":1,"dy":0},{"id":3,"x":4,"y":0,"dx":0,"dy":-1}]})"},
        {"an empty board", test::MakeLevel(4, 3, {{{1, 0}, {1, 1}}}), 0, 1, R"({"grid_w":4,"grid_h":3,"attempts_left":0,"arrows":[]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ARAModelContainer container;
        container.Grid = ARAGridBuilder::Build(*c.level);
        container.AttemptsLeft = c.attemptsLeft;
        for (int i = 0; i < c.removed; ++i) container.Grid->RemoveArrow(container.Grid->Arrows().front());
        EXPECT_EQ(ARAGameWidget::SerializeBoardState(container), c.expected);
    }
}

// The booted game with a level of the test's on its board, the real game widget over it.
class ARAGameWidgetTest : public test::ARABoardTest {
protected:
    ARAGameWidget& Widget() { return *InScene<ARAGameWidget>(); }
    void Tap(std::int32_t id) {
        ARALineWidget& line = Line(id);
        line.OnClicked().Emit(&line, {540, 960});
    }
    // The touch reports written so far, oldest first.
    std::vector<nlohmann::json> Touches() {
        MainThreadHelper::Instance().Update();
        return ::parlor::test::JournalEvents(data.Root(), "GameElementTouched");
    }
    static nlohmann::json Record(const nlohmann::json& event) {
        return event.contains("record") ? event["record"] : event.contains("data") ? event["data"] : event;
    }
    float Rotation() { return Widget()._shakeRoot->GetTransform().LocalRotation(); }
    GameMenuScreenPresenter& Hud() { return ServiceLocator::ForSceneOf(Widget()).Get<GameMenuScreenPresenter>(); }
    // The HUD's button of a booster, pressed as a player does.
    void Press(const SerializableGuid& booster) {
        BoosterConfig* config = nullptr;
        ASSERT_TRUE(Find<ConfigService>().TryGetConfig(booster.Value(), config));
        BoosterButtonWidget* button = Hud().GetButtonForBooster(config);
        ASSERT_NE(button, nullptr) << booster.ToString();
        button->GetGameObject().GetComponent<UiButton>()->InvokeClick();
        Tick();
    }
    // Started from the game's sequence as the menu starts it, at `levelIndex` (past the boosters'
    // locked first levels by default) and with two of each inventory booster; the test's level
    // then replaces the shipped one.
    void StartFromSequence(int levelIndex = 10) {
        Build();
        ASSERT_LT(RunToMainMenu(), 10.0);
        auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
        meta->LevelProgressionModel.GetMinigameProgression(MiniGameType::ArrowsAway)->CurrentLevelIndex = levelIndex;
        ResourceCollection boosters;
        for (const SerializableGuid& id : {ResourceConfigConstants::Booster_Hint, ResourceConfigConstants::Booster_ShowGrid,
                                           ResourceConfigConstants::Booster_Eraser, ResourceConfigConstants::Booster_MagicWand})
            boosters.Set(ResourceData(id, 2));
        AddResourcesCommandExtensions::ExecuteAddResourcesCommand(Commands(), boosters, ResourceChanged::Source::Cheat,
                                                                  std::optional<std::string>());
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Commands(), MiniGameType::ArrowsAway);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
    }
    // The started level's container made the test's level, then the scene opened past its goal
    // with its lines made.
    bool OpenStarted(std::shared_ptr<ARALevelData> level) {
        std::shared_ptr<ARAModelContainer> container = Level();
        if (!container) return false;
        container->LevelData = level;
        container->Grid = ARAGridBuilder::Build(*level);
        container->SetInitialTimeInSeconds(level->TimeLimit);
        container->SetRemainingTime(std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::seconds(level->TimeLimit)));
        Find<GameStateService>().ChangeState(GameStateType::Game_ArrowsAway).Forget();
        return SkipLevelGoals() && TickUntil([&] { return InScene<ARAGameWidget>() && Lines() && !Lines()->LineWidgets().empty(); });
    }
    // The same, shown up to its taps.
    bool ShowStarted(std::shared_ptr<ARALevelData> level) {
        return OpenStarted(std::move(level)) && TickUntil([&] { return Widget().AcceptsTaps(); });
    }
    bool Idle() {
        for (ARALineWidget* line : Lines()->LineWidgets())
            if (line->IsAnimating()) return false;
        return Hud().BoosterLockCount() == 0;
    }
};

// The opening: the cover fades out over 10 frames while the lines grow and the camera zooms out,
// and taps reach the arrows only once all three have ended.
TEST_F(ARAGameWidgetTest, TheOpeningFadesTheCoverIn10FramesAndTakesTapsOnlyOnceItHasEnded) {
    ASSERT_TRUE(Open(test::WallLevel()));
    ASSERT_TRUE(TickUntil([&] { return InScene<ARAGameWidget>() != nullptr; }));
    engine::SpriteRenderer& cover = *Widget()._overlay;
    int started = -1, faded = -1, taps = -1, zoomed = -1;
    for (int frame = 0; frame < 300 && taps < 0; ++frame) {
        const float alpha = cover.GetGameObject().ActiveSelf() ? cover.GetColor().a : 0.0f;
        if (started < 0 && alpha < 1 - 1e-4f) started = frame;
        if (faded < 0 && alpha < 1e-4f) faded = frame;
        const ARACameraWidget* camera = Camera();
        if (zoomed < 0 && camera && std::abs(camera->VerticalCameraSize() - camera->VerticalCameraSizeForLevel() *
                                                                            camera->CameraViewConfig().ZoomOutPaddingMultiplier()) < 1e-4f)
            zoomed = frame;
        if (Widget().AcceptsTaps()) taps = frame;
        Tick();
    }
    ASSERT_GE(started, 0) << "the cover faded";
    EXPECT_NEAR(faded - started, ARAGameWidget::OverlayFadeFrames - 1, 1) << "in 10 frames";
    ASSERT_GE(taps, 0) << "taps were taken in the end";
    ASSERT_GE(zoomed, 0) << "the camera zoomed out";
    EXPECT_GE(taps, zoomed) << "only once the camera had zoomed out";
    EXPECT_GE(taps, faded);
    EXPECT_TRUE(GrownIn()) << "and the lines had grown";
}

// Taps in their order on the wall: a blocked tap is reported with the board before it, costs an
// attempt, shakes the board and greys a heart; the same arrow again is rejected, costs nothing
// and does not shake; a free arrow flies off. Each report counts from 1.
TEST_F(ARAGameWidgetTest, OnlyTheFirstBlockedTapOnAnArrowCostsAnAttemptAndEveryTapIsReportedWithTheBoardBeforeIt) {
    ASSERT_TRUE(Show(test::WallLevel()));
    ASSERT_TRUE(TickUntil([&] { return Widget().AcceptsTaps(); }));
    EXPECT_FALSE(Widget()._overlay->GetGameObject().ActiveSelf()) << "the cover has faded out";
    const std::string fresh = Widget().SerializeBoardState();

    // The hearts are whole from the start.
    GameMenuScreen& screen = *Hud().View();
    AttemptsView& attempts = *screen.Attempts();
    ASSERT_EQ(attempts.Attempts().size(), 3u);
    for (const auto& heart : attempts.Attempts()) {
        EXPECT_FALSE(heart->Item()->ActiveSelf()) << "no attempt is lost yet";
        const engine::Image* whole = heart->GetGameObject().GetComponentsInChildren<engine::Image>(true).front();
        EXPECT_TRUE(test::Near(whole->GetColor(), AttemptsView::AttemptLeftColor));
    }

    Tap(0);
    EXPECT_EQ(Level()->AttemptsLeft, 2);
    std::vector<float> turns;
    ASSERT_TRUE(TickUntil([&] {
        turns.push_back(Rotation());
        return turns.size() > 40 && std::abs(Rotation()) < 1e-5f;
    }));
    EXPECT_NEAR(*std::max_element(turns.begin(), turns.end()), 0.8f, 1e-3f);
    EXPECT_NEAR(*std::min_element(turns.begin(), turns.end()), -0.5f, 0.05f);
    // Each step ends on its angle five frames after the one before: −0.2°, +0.8°, −0.5°, 0°.
    const auto peak = static_cast<std::size_t>(std::max_element(turns.begin(), turns.end()) - turns.begin());
    ASSERT_GE(peak, 5u);
    ASSERT_LT(peak + 10, turns.size());
    EXPECT_NEAR(turns[peak - 5], -0.2f, 1e-3f);
    EXPECT_NEAR(turns[peak + 5], -0.5f, 1e-3f);
    EXPECT_NEAR(turns[peak + 10], 0.0f, 1e-3f);
    EXPECT_TRUE(attempts.Attempts()[0]->Item()->ActiveSelf()) << "the first heart is lost";
    EXPECT_TRUE(TickUntil([&] { return Idle(); }));

    Tap(0);
    EXPECT_EQ(Level()->AttemptsLeft, 2) << "the same arrow blocked again costs nothing";
    for (int i = 0; i < 30; ++i) {
        Tick();
        EXPECT_EQ(Rotation(), 0.0f) << "and shakes nothing";
    }
    EXPECT_FALSE(attempts.Attempts()[1]->Item()->ActiveSelf());

    Tap(3);
    EXPECT_EQ(Level()->Grid->GetArrowById(3), nullptr) << "the free arrow left";

    Tick();
    const std::vector<nlohmann::json> touches = Touches();
    ASSERT_EQ(touches.size(), 3u) << nlohmann::json(touches).dump();
    const std::vector<std::string> outcomes = {"completed", "rejected", "completed"};
    const std::vector<int> attemptsBefore = {3, 2, 2};
    for (std::size_t i = 0; i < touches.size(); ++i) {
        SCOPED_TRACE(i);
        const nlohmann::json record = Record(touches[i]);
        EXPECT_EQ(record.value("touch_number", 0), static_cast<int>(i) + 1);
        EXPECT_EQ(record.value("outcome", ""), outcomes[i]);
        EXPECT_EQ(record.value("gameplay", ""), "arrows_away");
        const nlohmann::json board = nlohmann::json::parse(record.value("board_state", "{}"));
        EXPECT_EQ(board.value("attempts_left", -1), attemptsBefore[i]);
        EXPECT_EQ(board["arrows"].size(), 4u) << "the tapped arrow is still listed";
    }
    EXPECT_EQ(Record(touches[0]).value("board_state", ""), fresh);
    EXPECT_EQ(Record(touches[2]).value("cell_x", -1), 4);
    EXPECT_EQ(Record(touches[2]).value("cell_y", -1), 0);
    EXPECT_EQ(Level()->TouchNumber, 3);
}

// A timed wall: the clock starts at the first executed tap, even a blocked one; the third lost
// attempt pauses it while the play-on is offered.
TEST_F(ARAGameWidgetTest, TheFirstExecutedTapStartsTheClockAndTheLastAttemptHoldsItForThePlayOn) {
    StartFromSequence();
    ASSERT_TRUE(ShowStarted(test::WallLevel(60)));
    ARAGameTimerWidget& timer = *InScene<ARAGameTimerWidget>();
    EXPECT_FALSE(Level()->HasTimerStarted());
    Tap(0);
    EXPECT_TRUE(Level()->HasTimerStarted()) << "a blocked tap starts the clock";
    for (std::int32_t id : {1, 2}) {
        ASSERT_TRUE(TickUntil([&] { return Idle(); }));
        Tap(id);
    }
    EXPECT_TRUE(Level()->IsLevelFailed());
    ASSERT_TRUE(TickUntil([&] { return Find<IUiManagerService>().IsWindowOpen(ScreenIds::PlayOnPopUp); }));
    EXPECT_EQ(timer.State(), GameTimerState::Paused) << "the offer holds the clock";
}

// The wall's launches on a timed level from its sequence, after a tap during the opening that
// nothing takes: the last one away stops the clock at once, and the win is handed over only once
// the dots' ripple has run its course.
TEST_F(ARAGameWidgetTest, TheLastLaunchStopsTheClockAndTheWinComesAfterTheDotsRipple) {
    StartFromSequence();
    ASSERT_TRUE(OpenStarted(test::WallLevel(60)));
    const std::shared_ptr<ARAModelContainer> container = Level();
    ASSERT_FALSE(Widget().AcceptsTaps());
    Tap(3);
    EXPECT_NE(container->Grid->GetArrowById(3), nullptr) << "a tap during the opening is nobody's";
    ASSERT_TRUE(TickUntil([&] { return Widget().AcceptsTaps(); }));

    ARAGameTimerWidget& timer = *InScene<ARAGameTimerWidget>();
    for (std::int32_t id : {3, 0, 1}) {
        Tap(id);
        ASSERT_TRUE(TickUntil([&] { return Lines()->TryGetArrowWidgetById(id) == nullptr && Idle(); }));
    }
    EXPECT_EQ(timer.State(), GameTimerState::Running);
    auto& manager = ServiceLocator::ForSceneOf(Widget()).Get<ARAGameManager>();
    std::vector<engine::Transform*> dots;
    for (auto* dot : InScene<ARADotsWidget>()->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        dots.push_back(&dot->GetGameObject().GetTransform());
    ASSERT_FALSE(dots.empty());
    // A dot swells, then shrinks away: the ripple has started once one has left its size of 1 and
    // ended once every one is gone.
    const auto started = [&] { return std::ranges::any_of(dots, [](engine::Transform* dot) { return std::abs(dot->LocalScale().x - 1) > 1e-3f; }); };
    const auto gone = [&] { return std::ranges::all_of(dots, [](engine::Transform* dot) { return dot->LocalScale().x < 1e-3f; }); };
    Tap(2);
    EXPECT_EQ(timer.State(), GameTimerState::Stopped) << "the last launch stops the clock";
    int rippled = 0, rippleEnd = -1, win = -1;
    for (int frame = 0; frame < 900 && win < 0; ++frame) {
        Tick();
        if (started()) ++rippled;
        if (rippled > 0 && rippleEnd < 0 && gone()) rippleEnd = frame;
        if (manager.HasTriggeredWinOrLose()) win = frame;
    }
    ASSERT_GT(rippled, 0) << "the dots rippled";
    ASSERT_GE(win, 0) << "the win was handed over";
    ASSERT_NE(rippleEnd, -1) << "the ripple ended before the win";
    EXPECT_GE(win, rippleEnd);
}

// The boosters from their HUD buttons: the hint turns its arrow green under the boosters' lock,
// the grid's guide lines stay until the next launch, restored attempts bring the mistake colours
// back, the eraser's pick only picks (nothing is tapped or reported) and dissolves its arrow, and
// the wand strikes the rest, its last line taking the level to its win.
TEST_F(ARAGameWidgetTest, EachBoosterPlaysItsEffectAndTheWandsLastStrikeWinsTheLevel) {
    StartFromSequence();
    ASSERT_TRUE(ShowStarted(test::WallLevel()));

    Press(BoosterConfigConstants::Booster_Hint);
    EXPECT_TRUE(Level()->Grid->GetArrowById(3)->IsHintUsed);
    Tick(10);
    EXPECT_EQ(Hud().BoosterLockCount(), 0) << "the hint gave the boosters back";
    EXPECT_TRUE(test::Near(Line(3).Line()->GetColor(), Colors().HintColor())) << "the free arrow is shown";

    Press(BoosterConfigConstants::Booster_ShowGrid);
    EXPECT_TRUE(Line(0).IsLineHelperShown());

    Tap(1);
    ASSERT_TRUE(TickUntil([&] { return Idle(); }, 300));
    ARAResetAttemptsCommandExtensions::ExecuteARAResetAttemptsCommand(Commands());
    EXPECT_EQ(Level()->AttemptsLeft, 3);
    Tick(10);
    EXPECT_TRUE(test::Near(Line(1).Line()->GetColor(), Colors().Color())) << "the mistake colour is gone";

    const std::size_t reported = Touches().size();
    Press(BoosterConfigConstants::Booster_Eraser);
    ARABoosterConfirmationWidget& confirmation = *Widget().BoosterConfirmationWidget();
    ASSERT_TRUE(confirmation.IsWaitingForConfirmation());
    Tick(30);
    Tap(0);
    ASSERT_TRUE(TickUntil([&] { return !confirmation.IsWaitingForConfirmation(); }));
    EXPECT_EQ(Level()->Grid->GetArrowById(0), nullptr) << "the pick was erased";
    EXPECT_EQ(Level()->AttemptsLeft, 3) << "and not tapped";
    EXPECT_EQ(Touches().size(), reported) << "nor reported";
    ARALineWidget* erased = nullptr;
    ASSERT_TRUE(TickUntil([&] {
        erased = Lines()->TryGetArrowWidgetById(0);
        return erased == nullptr && Idle();
    }, 300));
    EXPECT_TRUE(Line(1).IsLineHelperShown()) << "the guide lines wait for a launch";

    // The win lets the level's state go at once; the board keeps playing from its own.
    const std::shared_ptr<ARAModelContainer> played = Level();
    Press(BoosterConfigConstants::Booster_MagicWand);
    EXPECT_TRUE(played->Grid->Arrows().empty()) << "the wand takes the three left";
    ASSERT_TRUE(TickUntil([&] { return IsWinPopupOpen(); }, 900));
    EXPECT_TRUE(Lines()->LineWidgets().empty());
    EXPECT_EQ(Hud().BoosterLockCount(), 0) << "the wand finished";
}

// The wand over a board zoomed in and panned off its centre: each stream's attractor sits on its
// struck arrow as the stream's own rectangle sees it, the sparks are spread along the way to it
// rather than heaped in the middle, and the streams past the struck count stay hidden. The
// strikes come two frames apart once the effect is in, each line going at its own end.
TEST_F(ARAGameWidgetTest, TheWandsSparksFlyToTheStruckArrowsOnAZoomedAndPannedBoard) {
    StartFromSequence();
    ASSERT_TRUE(ShowStarted(test::TallWallLevel(7)));
    if (!engine::EventSystem::Current()) engine->Scenes().ActiveScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Input& input = engine::EventSystem::Current()->GetInput();
    engine::Camera& camera = *Manager()->Camera();
    Camera()->AnimateCameraTo(Camera()->VerticalCameraSize() * 0.6f);
    Tick(40);
    // A drag from the empty middle of the board pans it.
    const engine::Vector2 from = camera.WorldToScreenPoint({0.5f, Line(1).GetGameObject().GetTransform().Position().y, 0});
    input.InjectPointerDown(0, from);
    Tick();
    for (int i = 1; i <= 20; ++i) {
        input.InjectPointerMove(0, from + engine::Vector2{-8.0f * static_cast<float>(i), 4.0f * static_cast<float>(i)});
        Tick();
    }
    input.InjectPointerUp(0, from + engine::Vector2{-160, 80});
    Tick(60);
    const engine::Vector3 eye = camera.GetTransform().Position();
    ASSERT_GT(std::abs(eye.x) + std::abs(eye.y), 0.2f) << "the board is panned";
    ASSERT_EQ(Level()->AttemptsLeft, 3) << "the drag tapped nothing";

    std::map<std::int32_t, engine::Vector3> arrows;
    std::map<std::int32_t, engine::Ref<ARALineWidget>> lines;
    for (ARALineWidget* line : Lines()->LineWidgets()) {
        arrows[line->Arrow()->Id] = line->GetGameObject().GetTransform().Position();
        lines[line->Arrow()->Id] = engine::Ref<ARALineWidget>(line);
    }
    Press(BoosterConfigConstants::Booster_MagicWand);
    const std::size_t struck = arrows.size() - Level()->Grid->Arrows().size();
    for (const auto& left : Level()->Grid->Arrows()) {
        arrows.erase(left->Id);
        lines.erase(left->Id);
    }
    ASSERT_EQ(struck, 5u) << "the wall and four it held";
    BoosterConfig* wand = nullptr;
    ASSERT_TRUE(Find<ConfigService>().TryGetConfig(BoosterConfigConstants::Booster_MagicWand.Value(), wand));
    auto* effect = dynamic_cast<ARAMagicWandBoosterUiEffectWidget*>(Hud().View()->BoosterEffects()->RunningEffect(*wand));
    ASSERT_NE(effect, nullptr);
    // Frame by frame from the press: when each struck line takes the wand's colour and when it goes.
    std::map<std::int32_t, int> hitAt, goneAt;
    const auto follow = [&](int frame) {
        for (const auto& [id, line] : lines) {
            if (!line) {
                goneAt.emplace(id, frame);
                continue;
            }
            if (!test::Near(line->Line()->GetColor(), Colors().Color())) hitAt.emplace(id, frame);
        }
    };
    // The streams in full flow, the strikes under way.
    engine::Ref<ARAMagicWandBoosterUiEffectWidget> shown(effect);
    for (int frame = 1; frame <= 34; ++frame) {
        Tick();
        follow(frame);
    }
    ASSERT_TRUE(shown) << "the effect lasts until the strikes end";
    ASSERT_EQ(effect->Particles().size(), effect->Attractors().size());
    std::size_t streams = 0;
    for (std::size_t i = 0; i < effect->Particles().size(); ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* stream = effect->Particles()[i].Get();
        ASSERT_NE(stream, nullptr);
        if (!stream->ActiveSelf()) continue;
        ++streams;
        const auto& sparks = *stream->GetComponent<engine::UiParticleEmitter>();
        const engine::RectTransform& space = sparks.Rect();
        const engine::Vector2 target = space.InverseTransformPoint(effect->Attractors()[i]->Position()).XY();
        // The struck arrow nearest the attractor, both in the stream's space.
        float nearest = 1e9f;
        for (const auto& [id, world] : arrows) nearest = std::min(nearest, (space.ScreenToLocal(camera.WorldToScreenPoint(world)) - target).Length());
        EXPECT_LT(nearest, 2.0f) << "attractor at " << target.x << "," << target.y;
        ASSERT_GT(target.Length(), 100.0f) << "not the screen's middle";
        // Where the sparks show, as a share of the way to the attractor, on average.
        const engine::ParticleSimulation& simulation = sparks.Simulation();
        ASSERT_GT(simulation.ParticleCount(), 5u);
        float along = 0, aside = 0;
        for (const auto& particle : simulation.Particles()) {
            const engine::Vector2 at = simulation.DrawnPosition(particle);
            along += (at.x * target.x + at.y * target.y) / (target.Length() * target.Length());
            aside += std::abs(at.x * target.y - at.y * target.x) / (target.Length() * target.Length());
        }
        const float count = static_cast<float>(simulation.ParticleCount());
        EXPECT_GT(along / count, 0.45f) << "the sparks are on their way";
        EXPECT_LT(aside / count, 0.15f) << "and keep to it";
    }
    EXPECT_EQ(streams, struck) << "one stream a struck arrow";
    Screenshot("arrows-away-wand-sparks");
    for (int frame = 35; frame < 600 && goneAt.size() < lines.size(); ++frame) {
        Tick();
        follow(frame);
    }
    // Once the effect has appeared, one strike every two frames; every line but the last goes at
    // its own animation's end, before the last one.
    std::vector<std::pair<int, std::int32_t>> strikes;
    for (const auto& [id, frame] : hitAt) strikes.emplace_back(frame, id);
    std::sort(strikes.begin(), strikes.end());
    ASSERT_EQ(strikes.size(), struck);
    EXPECT_GE(strikes.front().first, ARAMagicWandBoosterUiEffectWidget::AppearFrames);
    for (std::size_t i = 1; i < strikes.size(); ++i) EXPECT_EQ(strikes[i].first - strikes[i - 1].first, 2) << i;
    ASSERT_EQ(goneAt.size(), struck) << "every struck line went";
    const int last = goneAt[strikes.back().second];
    for (std::size_t i = 0; i + 1 < strikes.size(); ++i) {
        EXPECT_GT(goneAt[strikes[i].second], strikes[i].first) << "struck before it went";
        EXPECT_LE(goneAt[strikes[i].second], last) << "not held for the last";
    }
    EXPECT_TRUE(TickUntil([&] { return Idle() && Lines()->LineWidgets().size() == 3u; }, 600)) << "the wand finished";
}

// The eraser's pick: every arrow left moves to the highlight layer and draws over the board's
// dim (a line keeps its brightness while the empty board between them darkens), and the pick puts
// the rest back under a board without its dim.
TEST_F(ARAGameWidgetTest, TheErasersCandidatesDrawOverThePicksDimUntilThePick) {
    StartFromSequence();
    ASSERT_TRUE(ShowStarted(test::WallLevel()));
    engine::Camera& camera = *Manager()->Camera();
    // The mean brightness of a few pixels around a world point, in the frame as drawn.
    const auto brightness = [&](const engine::Bitmap& frame, engine::Vector3 world) {
        const engine::Vector2 at = camera.WorldToScreenPoint(world);
        float sum = 0;
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const auto p = frame.Pixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
                sum += (p.r + p.g + p.b) / 3.0f;
                ++count;
            }
        return sum / static_cast<float>(count);
    };
    // The middle of arrow 1's line, and the empty cell two to its right.
    const engine::Vector3 head = Line(1).GetGameObject().GetTransform().Position();
    const engine::Vector3 candidate = head + engine::Vector3{-0.5f, 0, 0};
    const engine::Vector3 empty = head + engine::Vector3{1.5f, 0, 0};
    const engine::Bitmap before = Screenshot("arrows-away-eraser-before");
    const float lineBefore = brightness(before, candidate), emptyBefore = brightness(before, empty);
    ASSERT_GT(lineBefore, emptyBefore + 60) << "the line shows on the board";

    Press(BoosterConfigConstants::Booster_Eraser);
    ARABoosterConfirmationWidget& confirmation = *Widget().BoosterConfirmationWidget();
    ASSERT_TRUE(confirmation.IsWaitingForConfirmation());
    Tick(ARAGameWidget::PickDimFadeFrames + 20);
    for (ARALineWidget* line : Lines()->LineWidgets()) {
        EXPECT_EQ(line->GameObjectLayer(), GameObjectLayers::GameHighlighted) << line->Arrow()->Id;
        EXPECT_EQ(line->Line()->SortingLayer(), GameObjectLayers::GameHighlighted);
        EXPECT_EQ(line->Head()->SortingLayer(), GameObjectLayers::GameHighlighted);
    }
    ASSERT_TRUE(Widget()._pickDim->GetGameObject().ActiveSelf());
    const engine::Bitmap picking = Screenshot("arrows-away-eraser-pick");
    EXPECT_NEAR(brightness(picking, candidate), lineBefore, 8) << "the candidate draws over the dim";
    EXPECT_LT(brightness(picking, empty), emptyBefore * 0.6f) << "the board under it is dimmed";
    EXPECT_GT(brightness(picking, candidate), brightness(picking, empty) + 100);

    Tap(0);
    ASSERT_TRUE(TickUntil([&] { return !confirmation.IsWaitingForConfirmation() && Idle(); }, 300));
    EXPECT_EQ(Level()->Grid->GetArrowById(0), nullptr) << "the pick was erased";
    for (ARALineWidget* line : Lines()->LineWidgets()) {
        EXPECT_EQ(line->GameObjectLayer(), GameObjectLayers::Default) << line->Arrow()->Id;
        EXPECT_EQ(line->Line()->SortingLayer(), GameObjectLayers::Default);
    }
    EXPECT_FALSE(Widget()._pickDim->GetGameObject().ActiveSelf());
    const engine::Bitmap after = Screenshot("arrows-away-eraser-after");
    EXPECT_NEAR(brightness(after, empty), emptyBefore, 8) << "the dim has gone";
}

}  // namespace
}  // namespace parlor::arrowsaway
