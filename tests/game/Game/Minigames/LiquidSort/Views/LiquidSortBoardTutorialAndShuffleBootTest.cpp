/*
 * Boots a board from text rows and drives it with taps, HUD button clicks and ticks, checking the
 * tutorial, the boosters and the refusal of pours during a shake. A row reads from the bottom of a
 * bottle to its top, with a dot for an empty slot and "!" for a completed bottle. A test starts
 * the board first, then takes its widgets and presenters, acts, and ticks until the game reports
 * itself idle. Results are read on two sides: the model through the level's bottles and moves, and
 * the view through sprites, sorting layers and the drawn-board comparison. Selection carries over
 * from tap to tap, so the order of taps decides whether one raises, lowers or pours.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Game/Core/Boosters/GameObjectLayers.h"
#include "Game/Core/Tutorial/TutorialPlacement.h"
#include "Game/Minigames/LiquidSort/Boosters/LQSBoosterConfirmationWidget.h"
#include "Game/Minigames/LiquidSort/Commands/AddExtraBottleCommand.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortGameTutorialWidget.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortTutorialWidget.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SortingGroup.h"
#include "game/Game/Minigames/LiquidSort/Views/LiquidSortBoardBootFixture.h"

namespace parlor::liquidsort {
namespace {

using LiquidSortBoardTutorialBootTest = test::LiquidSortBoardBootTest;
using LiquidSortShuffleTargetBootTest = test::LiquidSortBoardBootTest;

// The bottle index travels in x of the hand target, with y and z zero; TryGetHandPosition is asked
// with the same form of vector.
TutorialStep BlockingStepOn(int bottle) {
    TutorialStep step;
    step.enableHand = true;
    step.isBlocking = true;
    step.handTarget = Vector3Int{bottle, 0, 0};
    step.bubbleText = "Tap the bottle";
    return step;
}

// Sets nothing but the dynamic type, so neither the hand nor the blocking flag is switched on
// here, and other bottles can be tapped during this step.
TutorialStep PossibleTargetsStep() {
    TutorialStep step;
    step.dynamicType = DynamicTutorialType::ColumnSortPossibleRods;
    return step;
}

TEST_F(LiquidSortBoardTutorialBootTest, HandAndBubbleFollowTheBoardABlockingStepTakesOnlyItsBottleAndTheMarksFollowTheSelection) {
    // From bottle 2 (top b) a pour goes onto 1 (top b) and the empty 3, not onto 0 (top a) or the
    // completed 4.
    StartAndWaitForTaps({"a...", "b...", "aab.", "....", "cccc!"}, {}, {BlockingStepOn(2), PossibleTargetsStep()});
    LiquidSortGameWidget& board = *Board();
    const auto* layout = Find<ConfigService>().GetConfigSingleton<LiquidSortLayoutConfig>();
    ASSERT_NE(layout, nullptr);
    LiquidSortGameTutorialWidget& placement = *board._gameTutorialWidget.Get();
    LiquidSortTutorialWidget& tutorial = *SceneService<LiquidSortTutorialWidget>();

    TutorialHandParams hand;
    // The expected place is worked out from the bottle's original position, so the hand target
    // does not depend on whether the bottle is raised.
    ASSERT_TRUE(placement.TryGetHandPosition(Vector3Int{2, 0, 0}, hand));
    EXPECT_EQ(hand.Position, layout->GetHandPositionForBottle(Bottle(2).OriginalPosition()));
    EXPECT_FALSE(hand.EnableOverlay);
    EXPECT_FALSE(placement.TryGetHandPosition(Vector3Int{5, 0, 0}, hand)) << "no bottle 5 on the board";
    TutorialBubbleParams bubble;
    ASSERT_TRUE(placement.TryGetBubblePosition({BubbleTarget::Float, 0}, bubble));
    EXPECT_EQ(bubble.Position, layout->GetBubblePos(1));
    EXPECT_FALSE(bubble.EnableOverlay);

    // Counted before the refused tap, so that the comparison after it covers just that tap.
    const std::size_t before = Events().size();
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), nullptr) << "the blocking step lets only bottle 2 through";
    EXPECT_EQ(Events().size(), before) << "a refused tap reports nothing";
    // The accepted tap does two things at once: it raises bottle 2 and moves the tutorial from
    // step 0 to step 1. The dynamic step therefore begins with a selection already made, and shows
    // no marks for it.
    Tap(2);
    ASSERT_EQ(board.SelectedBottle(), &Bottle(2));
    EXPECT_EQ(tutorial.CurrentStepIndex(), 1);
    EXPECT_TRUE(tutorial.Marks().empty()) << "the marks come with the next selection the dynamic step sees";

    // Reads the marks in their list order. A mark whose object is inactive reads as "hidden"
    // whatever sprite it holds, so the length of the result still tells how many marks exist.
    auto shown = [&] {
        std::vector<std::string> sprites;
        for (const auto& mark : tutorial.Marks())
            sprites.push_back(mark->GetGameObject().ActiveSelf() ? mark->Sprite() : "hidden");
        return sprites;
    };
    // Tapping the raised bottle lowers it, and the tap after that raises it again. This gives the
    // dynamic step a fresh selection to react to.
    Tap(2);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    Tap(2);
    ASSERT_EQ(board.SelectedBottle(), &Bottle(2));
    const std::string& tick = tutorial._tick;
    const std::string& cross = tutorial._cross;
    // The selected bottle gets no mark, so five bottles give four marks and the indices shift
    // after it: mark 2 belongs to bottle 3, and mark 3 to bottle 4.
    EXPECT_EQ(shown(), (std::vector<std::string>{cross, tick, tick, cross})) << "over bottles 0, 1, 3 and 4";
    // Each mark stands over its bottle: left to right, as the bottles are.
    ASSERT_EQ(tutorial.Marks().size(), 4u);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_LT(tutorial.Marks()[i - 1]->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x,
                  tutorial.Marks()[i]->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x)
            << i;

    // Pours the b of bottle 2 onto bottle 1: "aab." becomes "aa.." and "b..." becomes "bb..". The
    // new top of bottle 2 changes which targets are possible later in the test.
    Tap(1);
    ASSERT_EQ(level->Moves.size(), 1u);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    EXPECT_EQ(shown(), (std::vector<std::string>(4, "hidden"))) << "the marks go with the selection";
    EXPECT_EQ(tutorial.CurrentStepIndex(), 1) << "the step lasts until the level ends";

    // A sixth bottle: the next selection marks five.
    AddExtraBottleCommandExtensions::ExecuteAddExtraBottleCommand(Find<CommandService>());
    ASSERT_TRUE(TickUntil([&] { return board.BottleWidgets().size() == 6; }));
    // Bottle 2 was the source of the pour, so the test lets that pour finish before it taps the
    // bottle again.
    ASSERT_TRUE(TickUntil([&] { return !Pouring(2); }));
    Tick(30);
    Tap(2);
    ASSERT_EQ(board.SelectedBottle(), &Bottle(2));
    // Bottle 2 now has a on top, so the answers for 0 and 1 swap: 0 (top a, three free slots) is a
    // tick and 1 (top b) a cross. The empty 3 and the new, empty 5 are ticks, and the completed 4
    // stays a cross.
    EXPECT_EQ(shown(), (std::vector<std::string>{tick, cross, tick, cross, tick})) << "over bottles 0, 1, 3, 4 and 5";
}

TEST_F(LiquidSortShuffleTargetBootTest, TheHudsShuffleWaitsForAnEligibleBottleWithTheSelectionClearedAndThenShakesIt) {
    // 0 and 1 can be shuffled; the completed 2 and the empty 3 cannot.
    levelIndex = 8;
    StartAndWaitForTaps({"abab", "baba", "cccc!", "...."});
    LiquidSortGameWidget& board = *Board();
    LQSBoosterConfirmationWidget& confirmation = *board._boosterConfirmationWidget.Get();
    BoosterConfig* shuffle = nullptr;
    ASSERT_TRUE(Find<ConfigService>().TryGetConfig(BoosterConfigConstants::Booster_Shuffle.Value(), shuffle));
    GameMenuScreenPresenter& hud = *SceneService<GameMenuScreenPresenter>();
    BoosterButtonWidget* button = hud.GetButtonForBooster(shuffle);
    ASSERT_NE(button, nullptr) << "the HUD shows the shuffle";
    // The layer of a bottle's sorting group tells whether the bottle is lifted out as a possible
    // pick.
    auto layer = [&](int index) { return Bottle(index)._sortingGroup->SortingLayer(); };
    // A copy of the texts as they were before the booster. It serves twice: to show that the
    // refused tap changed no bottle, and that the pick changed bottle 1 but not bottle 0.
    const std::vector<std::string> bottles = test::Texts(level->Bottles);

    // A bottle is raised on purpose before the button is pressed, to show that starting the wait
    // for a target drops the selection.
    Tap(0);
    ASSERT_EQ(board.SelectedBottle(), &Bottle(0));
    button->GetGameObject().GetComponent<UiButton>()->InvokeClick();
    Tick();
    ASSERT_TRUE(confirmation.IsWaitingForConfirmation());
    EXPECT_EQ(board.SelectedBottle(), nullptr) << "the raised bottle came down";
    EXPECT_EQ(layer(0), GameObjectLayers::GameHighlighted);
    EXPECT_EQ(layer(1), GameObjectLayers::GameHighlighted);
    EXPECT_EQ(layer(2), GameObjectLayers::Default);
    EXPECT_EQ(layer(3), GameObjectLayers::Default);

    Tap(2);
    Tick();
    EXPECT_TRUE(confirmation.IsWaitingForConfirmation()) << "an ineligible bottle keeps the wait";
    EXPECT_EQ(board.SelectedBottle(), nullptr) << "and is not selected";
    EXPECT_EQ(test::Texts(level->Bottles), bottles);

    // Bottle 1 is picked rather than 0, the one selected earlier, so a shuffle of the former
    // selection would be noticed.
    Tap(1);
    // The pick ends the wait once the HUD's bubble has come in.
    ASSERT_TRUE(TickUntil([&] { return !confirmation.IsWaitingForConfirmation(); }));
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    EXPECT_NE(test::Text(level->Bottle(1)), bottles[1]) << "the picked bottle is shuffled";
    EXPECT_EQ(test::Text(level->Bottle(0)), bottles[0]);
    EXPECT_GT(hud.BoosterLockCount(), 0) << "the shake holds the boosters";
    // The booster lock is the sign that the shake has ended. Layers and taps are checked after it
    // falls to zero, because they are still in the booster's hands before that.
    ASSERT_TRUE(TickUntil([&] { return hud.BoosterLockCount() == 0; }, 600));
    EXPECT_EQ(layer(0), GameObjectLayers::Default) << "back once the HUD's bubble has gone";
    EXPECT_EQ(layer(1), GameObjectLayers::Default);
    Tap(1);
    EXPECT_EQ(board.SelectedBottle(), &Bottle(1)) << "taps are the board's again";
}

// The HUD's shuffle, undo and extra bottle, each from its button, with the bottles tapped as a
// player taps them (through the event system, the shuffle's dimmer over the board): the pick
// reaches the booster, and once each has played the drawn board matches the model.
TEST_F(LiquidSortShuffleTargetBootTest, EachHudBoosterIsUsedByPlayersTapsAndTheDrawnBoardThenMatchesTheModel) {
    levelIndex = 8;
    StartAndWaitForTaps({"abab", "baba", "cc..", "....", "...."});
    LiquidSortGameWidget& board = *Board();
    LQSBoosterConfirmationWidget& confirmation = *board._boosterConfirmationWidget.Get();
    GameMenuScreenPresenter& hud = *SceneService<GameMenuScreenPresenter>();
    // Finds the booster's config by id, then its HUD button, clicks it and gives the click one
    // tick. A failed ASSERT inside the lambda returns from the lambda alone, and the test goes on
    // after the call.
    const auto press = [&](const SerializableGuid& id) {
        BoosterConfig* booster = nullptr;
        ASSERT_TRUE(Find<ConfigService>().TryGetConfig(id.Value(), booster));
        BoosterButtonWidget* button = hud.GetButtonForBooster(booster);
        ASSERT_NE(button, nullptr) << id.ToString();
        button->GetGameObject().GetComponent<UiButton>()->InvokeClick();
        Tick();
    };
    // Waits for the booster lock and for the pours of the three filled bottles to end, then ticks
    // 90 more times so the drawing can come to rest before it is compared with the model.
    const auto settle = [&] {
        ASSERT_TRUE(TickUntil([&] { return hud.BoosterLockCount() == 0 && !Pouring(0) && !Pouring(1) && !Pouring(2); }, 900));
        Tick(90);
    };
    const std::string before = test::Text(level->Bottle(0));
    // Compared once before any booster, so a mismatch found later comes from what was played in
    // between.
    ASSERT_EQ(DrawnBoardMismatch(), "") << "as set up";

    press(BoosterConfigConstants::Booster_Shuffle);
    ASSERT_TRUE(confirmation.IsWaitingForConfirmation());
    Tick(30);
    PointerTap(0);
    ASSERT_TRUE(TickUntil([&] { return !confirmation.IsWaitingForConfirmation(); })) << "the player's tap picks the bottle";
    EXPECT_NE(test::Text(level->Bottle(0)), before);
    // While it shakes, the shaken bottle is neither picked nor poured into.
    PointerTap(0);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    PointerTap(2);
    PointerTap(0);
    EXPECT_TRUE(level->Moves.empty());
    // The tap on bottle 2 may have left it raised. Without this, the next tap on 2 could lower it
    // instead of starting the pour into 3.
    board.ClearSelection();
    settle();
    EXPECT_EQ(DrawnBoardMismatch(), "");

    // Pours "cc.." into the empty bottle 3, which gives the undo below one move to take back.
    PointerTap(2);
    PointerTap(3);
    ASSERT_EQ(level->Moves.size(), 1u) << "the board takes taps again";
    settle();
    // The undo is pressed after the pour has settled, and an empty move list then shows that the
    // move was taken back.
    press(BoosterConfigConstants::Booster_Undo);
    settle();
    EXPECT_TRUE(level->Moves.empty());
    EXPECT_EQ(DrawnBoardMismatch(), "");

    const std::size_t bottles = level->Bottles.size();
    press(BoosterConfigConstants::Booster_ExtraSpace);
    ASSERT_TRUE(TickUntil([&] { return board.BottleWidgets().size() == bottles + 1; }));
    settle();
    EXPECT_EQ(DrawnBoardMismatch(), "");
}

// A pour tapped while the shuffle shakes its bottle, the shaken bottle its source or its target.
struct LiquidSortShakeTap {
    // Used both as the printed form of the case and as the end of its test name, so it has to be
    // unique and made of letters, digits or underscores.
    const char* name;
    int source, target;
};
// GoogleTest finds this by argument lookup and prints the case by name; otherwise it would fall
// back to dumping the struct's bytes.
void PrintTo(const LiquidSortShakeTap& tap, std::ostream* out) { *out << tap.name; }

// Joins the board fixture with the parameter interface, so one test body has both the board
// helpers and GetParam.
class LiquidSortShakeTapBootTest : public test::LiquidSortBoardBootTest, public ::testing::WithParamInterface<LiquidSortShakeTap> {};

// The shake redraws its bottle halfway with the shuffled units: a pour taken before that would
// come back on screen (drained units refilled, poured ones gone), so the board takes none.
TEST_P(LiquidSortShakeTapBootTest, IsNotTakenAndTheBoardDrawnAfterTheShakeMatchesTheModel) {
    levelIndex = 8;
    // Either order of bottle 0 the shuffle picks keeps an "a" on top, which 1 can pour onto and
    // which can pour into the empty 3.
    StartAndWaitForTaps({"aab.", "a...", "b...", "...."});
    LiquidSortGameWidget& board = *Board();
    LQSBoosterConfirmationWidget& confirmation = *board._boosterConfirmationWidget.Get();
    GameMenuScreenPresenter& hud = *SceneService<GameMenuScreenPresenter>();
    BoosterConfig* shuffle = nullptr;
    ASSERT_TRUE(Find<ConfigService>().TryGetConfig(BoosterConfigConstants::Booster_Shuffle.Value(), shuffle));
    BoosterButtonWidget* button = hud.GetButtonForBooster(shuffle);
    ASSERT_NE(button, nullptr);
    const std::string before = test::Text(level->Bottle(0));
    button->GetGameObject().GetComponent<UiButton>()->InvokeClick();
    Tick(30);
    PointerTap(0);
    ASSERT_TRUE(TickUntil([&] { return !confirmation.IsWaitingForConfirmation(); }));
    // Two a's and one b can stand in three orders, so a changed "aab." is now "aba." or "baa.",
    // with an a on top and one slot free in both.
    ASSERT_NE(test::Text(level->Bottle(0)), before) << "shuffled";

    PointerTap(GetParam().source);
    PointerTap(GetParam().target);
    EXPECT_TRUE(level->Moves.empty()) << "a pour from or into the shaking bottle";
    // When the source is bottle 1, which is not shaking, its tap may have raised it. A selection
    // left over would make the later tap on it lower it instead of starting the pour.
    board.ClearSelection();
    ASSERT_TRUE(TickUntil([&] { return hud.BoosterLockCount() == 0 && !Pouring(0) && !Pouring(1) && !Pouring(3); }, 900));
    Tick(90);
    EXPECT_EQ(DrawnBoardMismatch(), "");
    // Once it has shaken, the bottle pours again.
    PointerTap(GetParam().source);
    PointerTap(GetParam().target);
    // From 0 the top a goes into the empty 3; from 1 its single a fits the one free slot of 0.
    // Either way exactly one move is recorded.
    EXPECT_EQ(level->Moves.size(), 1u);
}

// The lambda ends the test names with the case name instead of an index, as in
// IsNotTakenAndTheBoardDrawnAfterTheShakeMatchesTheModel/FromTheShakenBottle.
INSTANTIATE_TEST_SUITE_P(Shuffle, LiquidSortShakeTapBootTest,
                         ::testing::Values(LiquidSortShakeTap{"FromTheShakenBottle", 0, 3}, LiquidSortShakeTap{"IntoTheShakenBottle", 1, 0}),
                         [](const ::testing::TestParamInfo<LiquidSortShakeTap>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parlor::liquidsort
