/*
 * Plays the booted triple-match scene through its game widget and compares the level model with
 * what the tray, the field, the objective bar and the manager show. Taps and booster commands
 * change the model at once, while the views follow over several ticks, so many tests check one
 * state right after a command and wait for the next. Play boots a level, starts it and lets the
 * heap settle; a test that needs another config or a sprite library does these steps itself. The
 * win, the lose flow and the timer's resume are all observed as delayed steps that come after the
 * model's change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Minigames/TripleMatch/Commands/TRMMagnetBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMResetTrayItemsCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMShuffleBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerFinishedCommand.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Screens/ScreenIds.h"
#include "Game/Minigames/TripleMatch/Managers/TRMCameraManager.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayWidget.h"
#include "Game/Minigames/TripleMatch/Tutorial/TRMGameTutorialWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameTimerWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMHintWidget.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/Hud/LevelObjectivesUiWidget.h"
#include "Ui/Hud/ObjectiveItemView.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/Game/Minigames/TripleMatch/TRMFieldBootFixture.h"
#include "support/ScreenRect.h"

namespace parlor::triplematch {
namespace {

// A sprite library the loads of the test read pictures into, as the host's does.
class CurrentSprites {
public:
    // Registers the member library as the current one for the lifetime of this object. The
    // destructor clears it again, so no later load reaches a destroyed library.
    CurrentSprites() { engine::SpriteLibrary::SetCurrent(&_sprites); }
    ~CurrentSprites() { engine::SpriteLibrary::SetCurrent(nullptr); }
    // The current library is a pointer to this object's own member. A copy's destructor would
    // clear that pointer while the first object is still in use.
    CurrentSprites(const CurrentSprites&) = delete;
    CurrentSprites& operator=(const CurrentSprites&) = delete;
    const engine::SpriteLibrary& Library() const { return _sprites; }

private:
    engine::SpriteLibrary _sprites{16};
};

// The sprites of a bar cell's images.
std::vector<std::string> CellSprites(const ObjectiveItemView& cell) {
    std::vector<std::string> sprites;
    for (const engine::Image* image : cell.GetGameObject().GetComponentsInChildren<engine::Image>(true)) sprites.push_back(image->Sprite());
    return sprites;
}

// The real triple-match scene on the booted game: the pile level of the fixture, its heap at rest.
class TRMGameWidgetBootTest : public test::TRMFieldBootTest {
protected:
    // The order matters: the level text goes in with the boot, the start needs the booted game,
    // and the 30 ticks after the board is shown let the heap come to rest before items are tapped.
    void Play(const std::string& level) {
        Boot(level);
        StartLevel();
        WaitShown();
        Tick(30);
    }
    TRMGameWidget& Game() {
        auto* game = Installer()->GetGameObject().GetComponentInChildren<TRMGameWidget>(true);
        EXPECT_NE(game, nullptr);
        return *game;
    }
    TRMModelContainer& Level() { return *Installer()->Manager()->ModelContainer(); }
    // Returns a separate vector, so Collect can walk it while the taps take items off the field's
    // own list.
    std::vector<TRMGameFieldItemWidget*> OfKind(TRMGameItemType kind) {
        std::vector<TRMGameFieldItemWidget*> found;
        for (TRMGameFieldItemWidget* item : Items()->GameItems())
            if (item->ItemType() == kind) found.push_back(item);
        return found;
    }
    // Each item of `items` tapped, a few frames apart.
    void Collect(const std::vector<TRMGameFieldItemWidget*>& items) {
        for (TRMGameFieldItemWidget* item : items) {
            Game().TryCollectItem(*item);
            // The short gap lets each tap be handled before the next, yet is too short for the
            // tray animation to finish.
            Tick(4);
        }
    }
};

TEST_F(TRMGameWidgetBootTest, TheLevelWiresItsSubWidgetsAndFitsBothCamerasToTheFieldWithoutShrinkingThem) {
    Play(PileLevel());
    TRMGameWidget& game = Game();
    ASSERT_NE(game.TrayWidget(), nullptr);
    ASSERT_NE(game.TouchWidget(), nullptr);
    ASSERT_NE(game.GameFieldWidget(), nullptr);
    // One platform for each of the seven places; a seventh item without a match fills the tray and
    // loses the level.
    EXPECT_EQ(game.TrayWidget()->Platforms().size(), 7u);
    EXPECT_TRUE(game.TrayWidget()->HasVisualCapacity());
    // Shown: the idle watch and the bubble anchor were set up by the game widget.
    EXPECT_TRUE(game.HintWidget()->IsActive());
    EXPECT_EQ(dynamic_cast<TRMGameTutorialWidget*>(game.GameTutorialWidget())->GameWidget(), &game);

    const TRMConfig& config = *SceneService<TRMConfig>();
    engine::Camera* field = Installer()->_cameraDynamic.Get();
    engine::Camera* highlight = Installer()->_cameraHighlightDynamic.Get();
    const float aspect = field->ScreenSize().x / field->ScreenSize().y;
    // Orthographic size is half the view's height, so the visible width is 2 * size * aspect, and
    // the side margins leave only a part of it for the field. With a field 6 wide, an aspect of
    // 0.5 and margins of 0.1, the result is 6 / (0.5 * 0.8 * 2) = 7.5.
    const float fitting = config.GenerateSpawnRect().second / (aspect * (1 - 2 * config.MarginSides()) * 2);
    // The configured size is the lower bound: a field that would fit a smaller view does not
    // shrink it. The tiny allowance is for float rounding.
    EXPECT_GE(field->OrthographicSize(), std::max(config.OrthoSize(), fitting) - 1e-5f);
    EXPECT_FLOAT_EQ(highlight->OrthographicSize(), field->OrthographicSize());
    // The tray and the taps see through the same camera as the heap.
    EXPECT_FLOAT_EQ(SceneService<TRMFieldCamera>()->orthographicSize, field->OrthographicSize());
    // One cell for the one objective.
    LevelObjectivesUiWidget* bar = Installer()->Manager()->MenuPresenter()->LevelObjectivesWidget();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Items().size(), 1u);
}

TEST_F(TRMGameWidgetBootTest, ATapIsIgnoredWhileTheTrayShowsSevenContainersThoughTheModelWouldTakeIt) {
    Play(PileLevel());
    TRMTrayWidget& tray = *Game().TrayWidget();
    // Seven containers shown without a command: the model's tray stays empty.
    std::vector<TRMGameFieldItemWidget*> items = Items()->GameItems();
    // Seven items go to the tray and index 8 is tapped afterwards, so the list must hold at least
    // nine.
    ASSERT_GT(items.size(), 8u);
    for (int i = 0; i < 7; ++i) {
        // Taken off the field list and handed to the tray view directly, with no collect command,
        // so only the visuals fill up. Forget lets the animation run without being awaited.
        Items()->RemoveGameFieldItem(*items[static_cast<std::size_t>(i)]);
        tray.CollectItem(*items[static_cast<std::size_t>(i)], {}).Forget();
    }
    Tick(2);
    ASSERT_FALSE(tray.HasVisualCapacity());
    TRMGameFieldItemWidget* eighth = items[8];
    auto& collect = TRMCollectItemCommandExtensions::GetTRMCollectItemCommand(Find<CommandService>(), eighth->ItemModel());
    // The command itself would accept the item. If the tap has no effect, it was the game widget
    // that held it back because of the full tray view.
    ASSERT_TRUE(collect.CanExecute());
    Game().TryCollectItem(*eighth);
    Tick(2);
    EXPECT_EQ(Level().ElementsCountInTray(), 0);
    EXPECT_TRUE(Level().IsOnField(eighth->ItemModel().get()));
}

TEST_F(TRMGameWidgetBootTest, TheWinningCollectShowsTheObjectiveDoneAtTheMatchAndStartsTheWinOnlyAfterTheTrayAnimation) {
    Play(PileLevel());
    std::vector<TRMGameFieldItemWidget*> forks = OfKind(TRMGameItemType::Item1);
    ASSERT_GE(forks.size(), 3u);
    // The objective asks for three, and the pile has more forks than that; the rest serve the
    // count at the end.
    forks.resize(3);
    for (TRMGameFieldItemWidget* fork : forks) ASSERT_EQ(fork->ItemType(), TRMGameItemType::Item1);
    LevelObjectivesUiWidget* bar = Installer()->Manager()->MenuPresenter()->LevelObjectivesWidget();
    ASSERT_EQ(bar->Items().size(), 1u);
    ObjectiveItemView& cell = *bar->Items().front().Get();
    Collect(forks);
    // Solved by the third command, the merge still playing: no win yet, and the finished
    // objective shows only when the three jump.
    EXPECT_TRUE(Level().IsLevelSolved());
    EXPECT_FALSE(cell.IsCompleted());
    EXPECT_FALSE(Installer()->Manager()->HasTriggeredWinOrLose());
    // The order under test is model solved, then cell completed, then win triggered. The win is
    // checked again right after this wait, to show that it does not come with the match.
    EXPECT_TRUE(TickUntil([&] { return cell.IsCompleted(); }, 60));
    EXPECT_FALSE(Installer()->Manager()->HasTriggeredWinOrLose());
    EXPECT_TRUE(TickUntil([this] { return Installer()->Manager()->HasTriggeredWinOrLose(); }, 120));
    // The collected three left the list that shuffles and hints walk; the other three forks stay.
    EXPECT_EQ(OfKind(TRMGameItemType::Item1).size(), 3u);
}

TEST_F(TRMGameWidgetBootTest, ASeventhUnmatchedItemReachesThePlayOnWhoseResetEjectsTheTrayIntoTheFieldThenResumesTheTimer) {
    // Timed, so that the loss holds a running clock.
    std::string level = PileLevel();
    // Must match the fixture's text exactly: if it is not found, replace gets a position past the
    // end and throws std::out_of_range.
    const std::string untimed = "\"time_limit\": 0";
    level.replace(level.find(untimed), untimed.size(), "\"time_limit\": 90");
    Play(level);
    std::vector<TRMGameFieldItemWidget*> seven;
    // One item of each kind from 0 to 6, so no three are equal and the seventh tap fills the tray.
    for (int kind = 0; kind < 7; ++kind) seven.push_back(OfKind(static_cast<TRMGameItemType>(kind)).front());
    // Counted before the taps, as the reset has to bring the field back to this number.
    const std::size_t onField = Items()->GameItems().size();
    Collect(seven);
    EXPECT_TRUE(Level().IsLevelFailed());
    EXPECT_EQ(Level().ElementsCountInTray(), 7);
    // Gives the tray animations time to finish, so that all seven containers are in place and the
    // timer's state is settled.
    Tick(60);
    TRMTrayWidget& tray = *Game().TrayWidget();
    EXPECT_EQ(tray.Containers().size(), 7u);
    auto* timer = dynamic_cast<TRMGameTimerWidget*>(Game().GameTimerWidget());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->State(), GameTimerState::Paused);

    auto& reset = TRMResetTrayItemsCommandExtensions::GetTRMResetTrayItemsCommand(Find<CommandService>());
    ASSERT_TRUE(reset.CanExecute());
    reset.Execute();
    // The tray view is cleared within the command, while the items return to the field over the
    // following ticks. The timer must stay paused for that time, or the player would lose seconds
    // to the animation.
    EXPECT_TRUE(tray.Containers().empty());
    // The items come back one by one; the timer resumes once the tray has settled.
    EXPECT_EQ(timer->State(), GameTimerState::Paused);
    EXPECT_TRUE(TickUntil([&] { return timer->State() == GameTimerState::Running; }, 120));
    EXPECT_EQ(Items()->GameItems().size(), onField);
    Tick(120);
    for (TRMGameFieldItemWidget* item : seven) EXPECT_TRUE(Level().IsOnField(item->ItemModel().get()));
}

TEST_F(TRMGameWidgetBootTest, TheShuffleLocksTheBoostersAndPausesTheHintWhileTheFanPlaysThenRestartsTheIdleWatch) {
    Play(PileLevel());
    auto* hint = dynamic_cast<TRMHintWidget*>(Game().HintWidget());
    ASSERT_NE(hint, nullptr);
    GameMenuScreenPresenter& hud = *Installer()->Manager()->MenuPresenter();
    TRMShuffleBoosterCommandExtensions::GetTRMShuffleBoosterCommand(Find<CommandService>()).Execute();
    // The lock is there as soon as the command returns, before the hint is paused, so no second
    // booster can slip in ahead of the fan.
    EXPECT_TRUE(hud.IsBoosterUsageLocked());
    EXPECT_TRUE(TickUntil([&] { return hint->IsPaused(); }, 120));
    EXPECT_TRUE(hud.IsBoosterUsageLocked());
    // The hint is released first in this sequence of waits, then the boosters. Each wait has its
    // own limit, so a step that hangs fails on its own line.
    EXPECT_TRUE(TickUntil([&] { return !hint->IsPaused(); }, 600));
    EXPECT_TRUE(TickUntil([&] { return !hud.IsBoosterUsageLocked(); }, 120));
    // Being unpaused is not enough: the hint must also begin cycling again, within 6 * 60 = 360
    // ticks.
    EXPECT_TRUE(TickUntil([&] { return hint->IsCycling(); }, 6 * 60)) << "the idle watch runs again";
}

TEST_F(TRMGameWidgetBootTest, TheBarShowsTheFirstObjectiveOfEachKindWithItsIconAndTheLevelDropsAnObjectiveWithoutAnIcon) {
    std::string level = PileLevel();
    const std::string one = R"("objectives": [{"item_type": "Item1", "count": 3}])";
    // Four objectives replace the one: Item1, Item2, Item1 again and Item4. They cover both a
    // repeated kind and a kind whose icon is about to be removed.
    level.replace(level.find(one), one.size(),
                  R"("objectives": [{"item_type": "Item1", "count": 3}, {"item_type": "Item2", "count": 3}, )"
                  R"({"item_type": "Item1", "count": 3}, {"item_type": "Item4", "count": 3}])");
    // The copied config knows no Item2.
    Boot(level, [](const std::filesystem::path& game) {
        const std::filesystem::path file = game / "Configs/TripleMatch/TRMConfig.json";
        // The input stream is a temporary that closes at the end of this statement, so the same
        // file can be opened for writing below.
        nlohmann::json config = nlohmann::json::parse(std::ifstream(file));
        auto& items = config["GameItems"];
        // Kinds count from zero, so the number 1 in the config is Item2, just as 3 is Item4 in the
        // expectation further down.
        items.erase(std::remove_if(items.begin(), items.end(), [](const nlohmann::json& item) { return item["ItemType"] == 1; }), items.end());
        std::ofstream(file) << config.dump();
    });
    // After the boot, which starts the process afresh.
    const CurrentSprites sprites;
    // Starting the level loads the icons, so the sprite library has to be current by now.
    StartLevel();
    Tick(30);
    std::vector<TRMGameItemType> kinds;
    for (const auto& objective : Level().Objectives) kinds.push_back(objective->ItemType);
    // From Item1, Item2, Item1, Item4 the level drops only Item2. The repeated Item1 stays in the
    // model; it is the bar that folds it into one cell, which gives two cells for three
    // objectives.
    EXPECT_EQ(kinds, (std::vector<TRMGameItemType>{TRMGameItemType::Item1, TRMGameItemType::Item1, static_cast<TRMGameItemType>(3)}));
    LevelObjectivesUiWidget* bar = Installer()->Manager()->MenuPresenter()->LevelObjectivesWidget();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->Items().size(), 2u);
    // Each cell draws its kind's baked icon, read from the assets into the library.
    const char* icons[] = {"TRMItemIcon_Item1", "TRMItemIcon_Item4"};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(icons[i]);
        const std::vector<std::string> drawn = CellSprites(*bar->Items()[i].Get());
        // A cell has several images, so the icon only has to be among their sprites.
        EXPECT_NE(std::ranges::find(drawn, icons[i]), drawn.end()) << testing::PrintToString(drawn);
        const engine::Sprite* icon = sprites.Library().Find(icons[i]);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->Width(), 128);
    }
}


// Each goal cell draws its count under its icon, both inside the cell.
TEST_F(TRMGameWidgetBootTest, TheGoalCellsCountSitsInsideTheCellBelowItsIcon) {
    Play(PileLevel());
    Tick(30);
    LevelObjectivesUiWidget* bar = Installer()->Manager()->MenuPresenter()->LevelObjectivesWidget();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->Items().empty());
    engine::GameObject& cell = bar->Items()[0]->GetGameObject();
    engine::GameObject* icon = cell.Find("Visual/Icon");
    engine::GameObject* count = cell.Find("Visual/Count");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(count, nullptr);
    const engine::Rect box = parlor::test::ScreenRectOf(&cell), picture = parlor::test::ScreenRectOf(icon), number = parlor::test::ScreenRectOf(count);
    // A cell that has not been laid out would have no width, and the comparisons below would tell
    // nothing.
    ASSERT_GT(box.width, 0);
    for (const engine::Rect& part : {picture, number}) {
        // With both opposite corners inside the box, the whole upright rectangle is inside.
        EXPECT_TRUE(box.Contains(part.Min()) && box.Contains(part.Max()))
            << part.x << "," << part.y << " " << part.width << "x" << part.height << " in " << box.x << "," << box.y << " " << box.width;
    }
    // Window pixels run downwards: the number starts where the picture ends or lower.
    EXPECT_GE(number.y, picture.y + picture.height);
}

TEST_F(TRMGameWidgetBootTest, ATimerFinishFailsTheLevelAndRunsTheLoseFlow) {
    Play(PileLevel());
    auto& finished = TRMTimerFinishedCommandExtensions::GetTRMTimerFinishedCommand(Find<CommandService>());
    ASSERT_TRUE(finished.CanExecute());
    // Shows that the offer is not open beforehand, so finding it later is the result of the
    // finished timer.
    EXPECT_FALSE(Find<IUiManagerService>().IsWindowOpen(ScreenIds::PlayOnPopUp));
    finished.Execute();
    // The model fails within the command; the window follows later and gets up to 180 ticks.
    EXPECT_TRUE(Level().IsLevelFailed());
    // The lose flow: the offer when the game has one for lost time, else the lose pop-up.
    EXPECT_TRUE(TickUntil([this] {
        auto& screens = Find<IUiManagerService>();
        return screens.IsWindowOpen(ScreenIds::PlayOnPopUp) || screens.IsWindowOpen(ScreenIds::LevelLosePopUp);
    }, 180));
}

// One run of the magnet test: whether the game object is destroyed while the win is pending, and
// whether the manager should have triggered the win by the end. The name becomes the suffix of the
// test's name, so it must be plain letters, digits or underscores.
struct MagnetCase {
    const char* name;
    bool leaveWithinTheSecond;
    bool winTriggered;
};

class TRMGameWidgetMagnetTest : public TRMGameWidgetBootTest, public ::testing::WithParamInterface<MagnetCase> {};

TEST_P(TRMGameWidgetMagnetTest, TheMagnetTakesTwoFromTheTrayAndOneFromTheFieldAtOnceAndWinsASecondLaterUnlessTheLevelWasLeft) {
    Play(PileLevel());
    std::vector<TRMGameFieldItemWidget*> forks = OfKind(TRMGameItemType::Item1);
    ASSERT_GE(forks.size(), 3u);
    // Two of a kind do not merge, so both wait in the tray for the magnet to add the third.
    Collect({forks[0], forks[1]});
    Tick(60);
    TRMTrayWidget& tray = *Game().TrayWidget();
    ASSERT_EQ(tray.Containers().size(), 2u);
    // Counted with the two forks already gone, so the magnet should lower it by exactly one.
    const std::size_t onField = Items()->GameItems().size();

    auto& magnet = TRMMagnetBoosterCommandExtensions::GetTRMMagnetBoosterCommand(Find<CommandService>());
    ASSERT_TRUE(magnet.CanExecute());
    magnet.Execute();
    // At once: the tray is empty and one item left the list that shuffles and selection walk.
    EXPECT_TRUE(tray.Containers().empty());
    EXPECT_EQ(Items()->GameItems().size(), onField - 1);
    // Two from the tray and one from the field make the three that the objective asks for, so the
    // model is solved before any animation.
    EXPECT_TRUE(Level().IsLevelSolved());
    // These 30 ticks stay within the delay before the win, which leaves room to destroy the level
    // while the win is still pending.
    Tick(30);
    EXPECT_FALSE(Installer()->Manager()->HasTriggeredWinOrLose());
    // Only the game widget's object goes. The installer and its manager remain and can still be
    // asked whether a win was triggered.
    if (GetParam().leaveWithinTheSecond) engine->Destroy(&Game().GetGameObject());
    // Together with the 30 ticks above this makes 90, enough for the delayed win to arrive if the
    // level is still there.
    Tick(60);
    EXPECT_EQ(Installer()->Manager()->HasTriggeredWinOrLose(), GetParam().winTriggered);
}

// "Stayed" expects the win and "Left" expects none, so a win that outlived its destroyed level
// would fail the second.
INSTANTIATE_TEST_SUITE_P(Cases, TRMGameWidgetMagnetTest,
                         ::testing::Values(MagnetCase{"Stayed", false, true}, MagnetCase{"Left", true, false}),
                         [](const ::testing::TestParamInfo<MagnetCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parlor::triplematch
