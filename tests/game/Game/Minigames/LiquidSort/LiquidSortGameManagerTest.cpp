/*
 * Checks the parts of liquid sort that describe a level instead of playing it: difficulty by level
 * number, analytics parameters, the recording of bottle taps and the choice of tutorial pop-ups.
 * Boards are written as text and turned into a bare model container, with no commands involved, so
 * each case shows its input beside the expected result. Tests that need components or services
 * create a local engine, and the tap test reads its results back from a recording analytics
 * service.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameManager.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortLevelDataAnalytics.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortFrozenTutorialPopUpHandler.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortHiddenBoxTutorialPopUpHandler.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortTutorialPopUpItemConfig.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortTutorialWidget.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortVeilTutorialPopUpHandler.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortBoardText.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor::liquidsort {
namespace {

using Status = IAnalyticsService::LevelStatus;

TEST(LiquidSortGameManagerTest, LevelNumbersFromFourteenEndingInFourAreHardAndInNineSuperHard) {
    struct Case {
        int number;
        LevelDifficulty difficulty;
    };
    // Numbers 4 and 9 have the right endings but lie below 14, so they stay normal. From 14 on the
    // last digit decides: 20 and 23 are normal, 24 and 104 hard, 29 and 39 super hard.
    const Case cases[] = {{1, LevelDifficulty::Normal},  {4, LevelDifficulty::Normal},     {9, LevelDifficulty::Normal},
                          {13, LevelDifficulty::Normal}, {14, LevelDifficulty::Hard},      {19, LevelDifficulty::SuperHard},
                          {20, LevelDifficulty::Normal}, {23, LevelDifficulty::Normal},    {24, LevelDifficulty::Hard},
                          {29, LevelDifficulty::SuperHard}, {34, LevelDifficulty::Hard}, {39, LevelDifficulty::SuperHard},
                          {104, LevelDifficulty::Hard}};
    // The function takes a zero-based index, so level number 14 is passed as 13.
    for (const Case& c : cases) EXPECT_EQ(LiquidSortGameManager::CalculateDifficulty(c.number - 1), c.difficulty) << c.number;
    EXPECT_EQ(LiquidSortGameManager::DifficultyStartLevel, 14);
    EXPECT_FALSE(LiquidSortGameManager().UseOldTutorial());
}

// Fills in the bottles and leaves everything else in the container at its default, which is enough
// for code that just reads the board.
LiquidSortModelContainer Level(const std::vector<std::string>& bottles) {
    LiquidSortModelContainer level;
    level.Bottles = test::Bottles(bottles);
    return level;
}

// The text under which a colour appears in the expected parameters. Without a config service there
// is no colour name to use, so the id is written out.
std::string ColorText(char letter) { return test::Color(letter).Id().ToString('D'); }

TEST(LiquidSortLevelDataAnalyticsTest, StartParametersCountTheBottlesAndNameTheObstacles) {
    engine::Engine engine;  // no config service: colours are named by their ids
    // Three bottles of four holding 4, 2 and 0 units.
    LiquidSortLevelDataAnalytics plain(Level({"aabb", "ab..", "...."}));
    auto start = plain.AdditionalParamsForAnalytics(Status::Start);
    ASSERT_TRUE(start.has_value());
    // Comparing the whole map also proves that no obstacle key is present. Each colour has 2 units
    // in the first bottle and 1 in the second, hence 3, and the empty spaces are 2 in the second
    // bottle plus 4 in the third.
    EXPECT_EQ(*start, (AnalyticsParameters{{"liquidSortTotalRods", std::int64_t{3}},
                                           {"liquidSortUniqueColors", ColorText('a') + ":3," + ColorText('b') + ":3"},
                                           {"liquidSortTotalDonuts", std::int64_t{6}},
                                           {"liquidSortTotalEmptySpaces", std::int64_t{6}},
                                           {"liquidSortTotalEmptyRods", std::int64_t{1}}}));

    // A hidden unit counts in its colour and as a box; a veiled empty bottle is both a veil and empty.
    LiquidSortLevelDataAnalytics obstacles(Level({"aA..", "b:....", "F:bbb."}));
    EXPECT_EQ(obstacles.BoxesCount(), 1);
    EXPECT_EQ(obstacles.VeilsCount(), 1);
    EXPECT_EQ(obstacles.EmptyRodsCount(), 1);
    // The slots come from all three bottles: veiled and frozen ones count like open ones.
    EXPECT_EQ(obstacles.EmptySpacesCount(), 2 + 4 + 1);
    // The three b units are those in the frozen bottle. The veil's own colour b is a condition for
    // lifting it, not a unit, and adds nothing.
    EXPECT_EQ(obstacles.UniqueColorsAndAmount(), ColorText('a') + ":2," + ColorText('b') + ":3");
    start = obstacles.AdditionalParamsForAnalytics(Status::Start);
    ASSERT_TRUE(start.has_value());
    // The veil is named before the box although the hidden unit sits in an earlier bottle, so the
    // order does not follow the board. The frozen bottle adds no name.
    EXPECT_EQ(std::get<std::string>(start->at("obstaclesPresent")), "ColumnSortVeil,ColumnSortBox");
    // The parameter has to be stored as a 64-bit integer, because std::get throws when the variant
    // holds another type.
    EXPECT_EQ(std::get<std::int64_t>(start->at("liquidSortBoxCount")), 1);
    EXPECT_EQ(std::get<std::int64_t>(start->at("liquidSortVeilCount")), 1);

    struct Obstacles {
        std::vector<std::string> bottles;
        const char* present;  // null: no key
    };
    // One obstacle at a time: a hidden unit, a veil and a frozen bottle, after a plain board. The
    // frozen one reports nothing, just like the plain one.
    for (const Obstacles& c : {Obstacles{{"aabb", "bbaa"}, nullptr}, Obstacles{{"aAbb", "bbaa"}, "ColumnSortBox"},
                               Obstacles{{"b:aabb", "bbaa"}, "ColumnSortVeil"}, Obstacles{{"F:aabb", "bbaa"}, nullptr}}) {
        SCOPED_TRACE(c.bottles[0]);
        LiquidSortLevelDataAnalytics report(Level(c.bottles));
        const auto params = report.AdditionalParamsForAnalytics(Status::Start);
        ASSERT_TRUE(params.has_value());
        EXPECT_EQ(params->contains("obstaclesPresent"), c.present != nullptr);
        if (c.present) {
            EXPECT_EQ(std::get<std::string>(params->at("obstaclesPresent")), c.present);
        }
        // Each of these boards has full bottles throughout, and the key is left out then instead
        // of being sent as zero.
        EXPECT_FALSE(params->contains("liquidSortTotalEmptyRods"));
    }
    for (const Status status : {Status::Win, Status::Lose, Status::Abandon}) {
        const auto none = obstacles.AdditionalParamsForAnalytics(status);
        // At the end of a level the result is an empty map, not a missing one, so callers still
        // get a value.
        ASSERT_TRUE(none.has_value());
        EXPECT_TRUE(none->empty()) << static_cast<int>(status);
    }
}

TEST(LiquidSortItemClickTest, ABottleTapIsMovableAndARealPlayAsColumnSortsRodTapIs) {
    engine::Engine engine;
    auto* analytics = engine.Scenes().ActiveScene().CreateObject("Analytics")->AddComponent<parlor::test::RecordingAnalyticsService>();
    using columnsort::RodType;
    struct Case {
        LevelClickType type;
        bool moved;
        RodType bottle;
        bool emptyOrSolved;
        bool movable, playable;
    };
    // In these rows a tap is movable exactly when the bottle is not empty or solved. To be
    // playable the bottle must also not be frozen, which is why the second row is movable but not
    // a real play.
    const Case cases[] = {
        {LevelClickType::Selection, false, RodType::Normal, false, true, true},
        {LevelClickType::Selection, false, RodType::Frozen, false, true, false},
        {LevelClickType::Selection, false, RodType::Normal, true, false, false},
        {LevelClickType::Move, true, RodType::Normal, false, true, true},
        {LevelClickType::Move, false, RodType::Covered, true, false, false},
        {LevelClickType::Deselection, false, RodType::Normal, false, true, true},
    };
    const LiquidSortLevelData level;
    // The level is started before the first tap, as the loop reads the taps back from the level
    // progression.
    analytics->LevelStart(MiniGameType::LiquidSort, level, ResourceCollection(), std::nullopt);
    for (const Case& c : cases) {
        analytics->LevelLiquidSortItemClick(3, c.moved, c.bottle, c.emptyOrSolved, c.type);
        // The newest entry belongs to the tap just sent, so the cases can share one started level.
        const LevelItemClick click = analytics->LevelProgression()->itemClicks.back();
        // The bottle index becomes the x coordinate and y stays 0, since a bottle has a single
        // index and no row of its own here.
        EXPECT_EQ(click.position, (Vector2Int{3, 0}));
        EXPECT_EQ(click.isMovable, c.movable) << static_cast<int>(c.type) << " " << static_cast<int>(c.bottle);
        EXPECT_EQ(click.isPlayable, c.playable) << static_cast<int>(c.type) << " " << static_cast<int>(c.bottle);
    }
}

// The handlers as the tutorial widget makes them, over level states.
class LiquidSortTutorialHandlersTest : public ::testing::Test {
protected:
    // Must stay declared before widget: members are initialised in declaration order, and the
    // widget is created in this engine's active scene.
    engine::Engine engine;
    LiquidSortTutorialWidget* widget = engine.Scenes().ActiveScene().CreateObject("Tutorial")->AddComponent<LiquidSortTutorialWidget>();
};

TEST_F(LiquidSortTutorialHandlersTest, EachObstacleAsksForItsPopUpAndAHiddenUnitUnderAVeilForNone) {
    const LiquidSortVeilTutorialPopUpHandler veil(*widget);
    const LiquidSortFrozenTutorialPopUpHandler frozen(*widget);
    const LiquidSortHiddenBoxTutorialPopUpHandler hidden(*widget);
    EXPECT_EQ(veil.TutorialType(), "Veil");
    EXPECT_EQ(frozen.TutorialType(), "FrozenBottle");
    EXPECT_EQ(hidden.TutorialType(), "HiddenBoxPopUp");
    // The pop-up's config and its handler have to yield the same text, or a pop-up could not be
    // matched to its handler by type.
    EXPECT_EQ(LiquidSortTutorialPopUpItemConfig(LiquidSortGameItemTutorial::FrozenBottle).TutorialType(), "FrozenBottle");

    struct Case {
        std::vector<std::string> bottles;
        bool veil, frozen, hidden;
    };
    // The rule for hidden units is applied bottle by bottle. In the last row the A in the open
    // bottle asks for the pop-up even though the other hidden unit is veiled, and all three
    // pop-ups can be due at once.
    const Case cases[] = {
        {{"aabb", "bbaa", "...."}, false, false, false},
        {{"aabb", "a:bbaa", "...."}, true, false, false},
        {{"aabb", "bbaa", "F:...."}, false, true, false},
        {{"aAbb", "bbaa", "...."}, false, false, true},
        {{"aabb", "a:bBaa", "...."}, true, false, false},  // the only hidden unit is under the veil
        {{"aAbb", "a:bBaa", "F:...."}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottles[0] + " " + c.bottles[1] + " " + c.bottles[2]);
        const LiquidSortModelContainer level = Level(c.bottles);
        EXPECT_EQ(veil.ShouldShowTutorial(&level), c.veil);
        EXPECT_EQ(frozen.ShouldShowTutorial(&level), c.frozen);
        EXPECT_EQ(hidden.ShouldShowTutorial(&level), c.hidden);
    }
    // A null level is valid input and means that no pop-up is due.
    EXPECT_FALSE(veil.ShouldShowTutorial(nullptr));
    EXPECT_FALSE(hidden.ShouldShowTutorial(nullptr));
}

}  // namespace
}  // namespace parlor::liquidsort
