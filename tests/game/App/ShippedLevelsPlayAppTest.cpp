#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Game/Core/Tutorial/TutorialStep.h"
#include "CtcSolver.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxSpawnController.h"
#include "ARASolver.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelReader.h"
#include "Game/Minigames/ClosetSort/ClosetSortSolver.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelReader.h"
#include "Game/Minigames/ColumnSort/ColumnSortSolver.h"
#include "ColumnSortExtBoard.h"
#include "ColumnSortExtSolver.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/TileSortLevelData.h"
#include "Game/Minigames/TileSort/TileSortLevelReader.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/MainMenu/MultiGameplayCellView.h"
#include "LiquidSortBoard.h"
#include "LiquidSortSolver.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "TileSortLevelGenerator.h"
#include "TileSortSolver.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Ui/PopUps/LevelFlowPopUpView.h"
#include "Ui/PopUps/Framework/MasteryUpgradePopup.h"
#include "Ui/PopUps/Framework/StartMinigamePopup.h"
#include "Ui/PopUps/Framework/WinMinigamePopup.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "support/AnalyticsJournal.h"
#include "support/GlobalContextFixture.h"
#include "support/LosingWalk.h"
#include "support/Sanitizers.h"
#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestPaths.h"
#include "tools/tablesort/TableSortBoard.h"
#include "tools/tablesort/TableSortSolver.h"
#include "support/TestFolder.h"
#include "support/AnalyticsJournal.h"

namespace parlor {
namespace {

namespace fs = std::filesystem;

// Every shipped level of a game played in sequence by the executable, headless, on a fresh data
// folder: from the main menu's play button through the level's tutorial moves and then the
// solver's line, as taps by automation id, any one-time explanation closed by its button, and
// the win popup's next button into the next level, as a player who keeps playing. The script is written from the
// shipped levels here, so a regenerated sequence is played as it ships.
class ShippedLevelsPlayAppTest : public test::GlobalContextTest {
protected:
    ShippedLevelsPlayAppTest() {
        AddService<CrashlyticsService>();
        levels = &AddService<JsonConfigService>();
        columnsort::ColumnSortLevelReader::Register(levels->LevelTypes());
        closetsort::ClosetSortLevelReader::Register(levels->LevelTypes());
        tilesort::TileSortLevelReader::Register(levels->LevelTypes());
        levels->LevelTypes().Register<liquidsort::LiquidSortLevelData>(MiniGameType::LiquidSort);
        levels->LevelTypes().Register<tablesort::TableSortLevelData>(MiniGameType::TableSort);
        levels->LevelTypes().Register<capturecat::CaptureCatLevelData>(MiniGameType::CaptureCat);
        levels->LevelTypes().Register<arrowsaway::ARALevelData>(MiniGameType::ArrowsAway);
        StreamingAssetsFileUtil::Initialize(fs::path(PARLOR_ASSETS_DIR) / "StreamingAssets");
        Boot();
        dir = parlor::test::FreshTestFolder("parlor-all-levels");
    }
    ~ShippedLevelsPlayAppTest() override { fs::remove_all(dir); }

    const LevelSequenceData& Sequence(const char* name) { return levels->GetNamedLevelSequence(name); }

    // The blocking hand steps in pairs: where the hand lifts, then where it puts.
    static std::vector<std::pair<Vector3Int, Vector3Int>> TutorialMoves(const IMiniGameLevelData& level) {
        std::vector<std::pair<Vector3Int, Vector3Int>> moves;
        if (!level.HasTutorial()) return moves;
        std::vector<Vector3Int> hands;
        for (const TutorialStep& step : *level.TutorialSteps())
            if (step.enableHand && step.isBlocking) hands.push_back(step.handTarget);
        for (std::size_t i = 0; i + 1 < hands.size(); i += 2) moves.emplace_back(hands[i], hands[i + 1]);
        return moves;
    }

    // Runs the script; the run's output, its status checked.
    std::string Play(const std::string& script) {
        played = script;
        const fs::path path = dir / "all_levels.play";
        std::ofstream(path) << script;
        const test::CommandRun run = test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" +
                                                 (dir / "data").string() + "' --script '" + path.string() + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("all_levels.play passed"), std::string::npos) << run.output;
        return run.output;
    }

    // The game's progression in the saved meta container.
    nlohmann::json SavedProgression(MiniGameType game) {
        std::ifstream in(dir / "data" / "prefs.json");
        const nlohmann::json prefs = nlohmann::json::parse(in);
        const nlohmann::json meta =
            nlohmann::json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
        for (const nlohmann::json& sequence : meta["LevelProgressionModel"]["LevelSequenceModels"])
            if (sequence["MiniGameType"] == static_cast<int>(game)) return sequence;
        ADD_FAILURE() << "no progression of " << MiniGameTypeName(game) << " in the save";
        return {};
    }

    // The names of the journalled analytics events, in order.
    std::vector<std::string> JournalledEvents() {
        std::vector<std::string> names;
        // A level's progression report stands as "level_start" or "level_complete".
        for (const nlohmann::json& event : ::parlor::test::JournalLines(dir / "data")) {
            if (parlor::test::IsLevelReport(event, "start"))
                names.push_back("level_start");
            else if (parlor::test::IsLevelReport(event, "complete"))
                names.push_back("level_complete");
            else
                names.push_back(event.value("name", ""));
        }
        return names;
    }

    // What every level shares: from the menu into the level past its goal (skipped, then let
    // slide out), and its win popup's home button back to the menu.
    // Before the player's first win the first-game hint is up and the card starts its game at
    // once; afterwards it opens the game's start popup, whose play button starts it.
    // Back from a win (every level but a run's first starts from one) the menu plays its
    // star-unlock animation, which scrolls the grid to the game being unlocked and holds the
    // scrolling until it ends: the script waits for it and drags the grid back to its top.
    static std::string StartLevel(MiniGameType game, std::size_t index, bool anyWon) {
        return fmt::format("# level {}\nexpect screen {}\n{}{}tap id:{}\n{}expect state Game_{}\n", index + 1, ScreenIds::MainMenu,
                           index > 0 ? "wait 4s\ndrag 540,600 540,1700\nwait 1s\n" : "", CardIntoView(game),
                           MultiGameplayCellView::CardId(game),
                           anyWon ? fmt::format("expect screen {}\nwait 0.5s\ntap id:{}\n", StartMinigamePopup::ScreenIdText,
                                                StartMinigamePopup::PlayButtonId)
                                  : std::string(),
                           MiniGameTypeName(game)) +
               SkipGoal();
    }
    // Below the menu's next-game bar the grid shows two rows whole: a card further down is
    // dragged up into view first, one on the fourth row further. The fixture saves keep the shipped order of the cards.
    static std::string CardIntoView(MiniGameType game) {
        static const std::vector<MiniGameType> order = ShippedCardOrder();
        const auto at = std::find(order.begin(), order.end(), game);
        EXPECT_NE(at, order.end()) << MiniGameTypeName(game) << " has no card";
        if (at - order.begin() >= 3 * GridColumns) return "drag 540,1500 540,900\nwait 1s\n";
        return at - order.begin() >= 2 * GridColumns ? "drag 540,1300 540,1000\nwait 1s\n" : "";
    }
    static constexpr long GridColumns = 2;
    // The games of the shipped collection in its order.
    static std::vector<MiniGameType> ShippedCardOrder() {
        const fs::path configs = fs::path(PARLOR_ASSETS_DIR) / "Configs";
        std::map<std::string, MiniGameType> types;
        std::string collectionFile;
        for (const auto& file : fs::directory_iterator(configs)) {
            if (file.path().extension() != ".json") continue;
            const nlohmann::json config = nlohmann::json::parse(std::ifstream(file.path()), nullptr, false);
            if (!config.is_object()) continue;
            if (config.value("$type", "") == "MinigameConfig")
                types[config.value("$id", "")] = static_cast<MiniGameType>(config.value("MiniGameType", -1));
            if (config.value("$type", "") == "MinigameCollectionConfig") collectionFile = file.path().string();
        }
        std::vector<MiniGameType> order;
        const nlohmann::json collection = nlohmann::json::parse(std::ifstream(collectionFile), nullptr, false);
        for (const nlohmann::json& id : collection.value("Minigames", nlohmann::json::array()))
            if (id.is_string() && types.contains(id.get<std::string>())) order.push_back(types[id.get<std::string>()]);
        return order;
    }
    // The level the run leaves through the back button while its first move still animates (a
    // pour, a flight, a walk), to enter it again from the menu and win it.
    static constexpr std::size_t LeftLevel = 2;
    static std::string LeaveMidMove(const std::string& firstMove, MiniGameType game, bool anyWon) {
        return firstMove + fmt::format("tap id:{}\nexpect screen {}\nwait 0.5s\ntap id:{}.Primary\nexpect state Main\n", GameMenuBackId,
                                       ScreenIds::AreYouSurePopUp, ScreenIds::AreYouSurePopUp) +
               StartLevel(game, LeftLevel, anyWon);
    }
    static constexpr const char* GameMenuBackId = "GameMenu.Back";
    // The level the run loses, then tries again from the lose pop-up to win it: `toLosePopUp`
    // are the steps that bring that pop-up.
    static constexpr std::size_t LostLevel = 3;
    static std::string LoseAndRetry(const std::string& toLosePopUp) {
        return toLosePopUp + fmt::format("expect screen {0}\nwait 1s\ntap id:{0}.Primary\n", LevelLosePopUpId) + SkipGoal();
    }
    // Taps that lose the level, then the play-on declined twice; none when there are no taps.
    static std::string LostByTaps(const std::string& losingTaps) {
        if (losingTaps.empty()) return {};
        return losingTaps + fmt::format("expect screen {0}\nwait 1s\ntap id:{0}.Secondary\nexpect screen {1}\nwait 1s\ntap id:{1}.Secondary\n",
                                        PlayOnPopUpId, PlayOnAreYouSurePopUpId);
    }
    // The level given up from the HUD's settings, in two steps.
    static std::string GivenUp() {
        return "tap id:GameMenu.Settings\nexpect screen GameMenuSettingsScreen\nwait 1s\ntap id:GameMenuSettingsScreen.GiveUp\n"
               "wait 0.5s\ntap id:GameMenuSettingsScreen.ConfirmGiveUp\n";
    }
    // From `LostLevel` on, the first level without a tutorial that `toLosePopUp` (empty: it cannot
    // be lost so) loses is lost and tried again, the board then let `settle` before the win.
    static std::string LoseOnce(std::size_t index, bool tutorial, int& retried, const std::function<std::string()>& toLosePopUp,
                                const char* settle) {
        if (index < LostLevel || retried > 0 || tutorial) return {};
        const std::string steps = toLosePopUp();
        if (steps.empty()) return {};
        ++retried;
        return LoseAndRetry(steps) + settle;
    }
    static constexpr const char* PlayOnPopUpId = "PlayOnPopUp";
    static constexpr const char* PlayOnAreYouSurePopUpId = "PlayOnAreYouSurePopUp";
    static constexpr const char* LevelLosePopUpId = "LevelLosePopUp";
    // Every launch, from the menu or from the win popup, shows the level's goal first.
    static std::string SkipGoal() {
        return fmt::format("expect screen {}\ntap id:{}\nwait 0.5s\n", ScreenIds::LevelGoalsPopUp,
                           LevelFlowPopUpView::PrimaryButtonId(ScreenIds::LevelGoalsPopUp));
    }
    // The star counts at which a win unlocks a further game, from the shipped mini-game configs,
    // in unlock order.
    static std::vector<int> UnlockStars() {
        std::set<int> stars;
        for (const auto& file : fs::directory_iterator(fs::path(PARLOR_ASSETS_DIR) / "Configs")) {
            if (file.path().extension() != ".json") continue;
            const nlohmann::json config = nlohmann::json::parse(std::ifstream(file.path()), nullptr, false);
            if (config.is_object() && config.value("$type", "") == "MinigameConfig" && config.value("StarUnlockAmount", 0) > 0)
                stars.insert(config["StarUnlockAmount"].get<int>());
        }
        return {stars.begin(), stars.end()};
    }
    // The stars a win of that difficulty grants, from the shipped level rewards.
    static int StarsFor(LevelDifficulty difficulty) {
        static const nlohmann::json rewards = nlohmann::json::parse(
            std::ifstream(fs::path(PARLOR_ASSETS_DIR) / "Configs" / "LevelProgression" / "MinigameLevelRewardsConfig.json"));
        const char* name = difficulty == LevelDifficulty::Hard ? "hard" : difficulty == LevelDifficulty::SuperHard ? "super_hard" : "normal";
        for (const nlohmann::json& level : rewards["LevelRewards"])
            if (level["Difficulty"] == name)
                for (const nlohmann::json& reward : level["Rewards"])
                    if (reward["Config"] == ResourceConfigConstants::Stars.ToString()) return reward["Amount"].get<int>();
        return 0;
    }
    // The player's stars, the games they have unlocked so far and the levels won: a fresh
    // player's, or those of the save a game still locked for a fresh player is played from.
    struct Stars {
        int owned = 0;
        std::size_t unlocked = 0;
        int won = 0;
        bool rateUsShown = false;
    };
    // How the reward popup is left once its rewards are claimed: its next button, or after a win
    // that unlocks a game the keep-going choice, so the next level follows from the popup
    // (`goesOn`; the home button is played elsewhere). A win that raises the game's mastery
    // badge shows the badge's popup first, dismissed by its tap.
    // `levelAfter`: the game's level index once this one is won.
    // `unlockedOutOfTurn`: the star counts of games the save has unlocked already; reaching one
    // unlocks nothing.
    static std::string EndLevel(LevelDifficulty difficulty, Stars& stars, bool& goesOn, std::size_t levelAfter,
                                const std::set<int>& unlockedOutOfTurn = {}) {
        static const std::vector<int> unlocks = UnlockStars();
        stars.owned += StarsFor(difficulty);
        while (stars.unlocked < unlocks.size() && unlockedOutOfTurn.contains(unlocks[stars.unlocked])) ++stars.unlocked;
        const bool unlock = stars.unlocked < unlocks.size() && stars.owned >= unlocks[stars.unlocked];
        if (unlock) ++stars.unlocked;
        std::string steps;
        if (RaisesMasteryBadge(levelAfter))
            steps += fmt::format("expect screen {0}\nwait 2s\ntap id:{1}\n", MasteryUpgradePopup::ScreenIdText,
                                 MasteryUpgradePopup::DismissButtonId);
        steps += fmt::format("expect screen {}\n", WinMinigamePopup::ScreenIdText);
        // The rate-us prompt comes once, over the popup of a win that unlocks nothing, when the
        // wins and the game's level have reached the shipped gate; it is closed, and the claim
        // button slides in after it.
        static const nlohmann::json rateUs =
            nlohmann::json::parse(std::ifstream(fs::path(PARLOR_ASSETS_DIR) / "Configs" / "RateUsConfig.json"));
        ++stars.won;
        if (!unlock && !stars.rateUsShown && stars.won >= rateUs["MinLevelsWon"].get<int>() &&
            levelAfter >= rateUs["MinLevelInProgression"].get<std::size_t>()) {
            stars.rateUsShown = true;
            steps += fmt::format("expect screen {0}\nwait 0.5s\ntap id:{0}.Close\n", ScreenIds::RateUsPopUp);
        }
        // The buttons slide in from below the screen, where a tap would miss them: the claim about
        // three and a half seconds into the popup, the choice some five after the claim.
        steps += fmt::format("wait 4s\ntap id:{}\n", WinMinigamePopup::ClaimButtonId);
        // A player who keeps playing: the next level from the popup, never back through the menu.
        goesOn = true;
        if (unlock) return steps + fmt::format("wait 7s\ntap id:{}\n", LevelWinTemplates::KeepGoingButtonId) + SkipGoal();
        return steps + fmt::format("wait 6s\ntap id:{}\n", WinMinigamePopup::NextButtonId) + SkipGoal();
    }
    // Whether the win that moves a game's level index to `levelAfter` earns its next mastery
    // badge: the shipped ladder's badges go to the level numbers of their wins.
    static bool RaisesMasteryBadge(std::size_t levelAfter) {
        static const nlohmann::json ladder =
            nlohmann::json::parse(std::ifstream(fs::path(PARLOR_ASSETS_DIR) / "Configs" / "MasteryProgression.json"));
        const nlohmann::json& entries = ladder.at("Entries");
        for (std::size_t i = 1; i < entries.size(); ++i)
            if (entries[i].at("RequiredWins").get<std::size_t>() == levelAfter + 1) return true;
        return false;
    }
    // `startedAfter`: the last win went on into one more level, which the run leaves playing.
    // Each level started once, the one left midway twice (`leftOne`: the run left `LeftLevel`
    // midway and started it again), and the `retried` ones twice.
    void ExpectEveryLevelWon(MiniGameType game, std::size_t count, bool startedAfter, int retried = 0, bool leftOne = true) {
        const nlohmann::json progression = SavedProgression(game);
        EXPECT_EQ(progression.value("CurrentLevelIndex", -1), static_cast<int>(count)) << "every win moved the sequence on";
        EXPECT_EQ(progression.value("AttemptCount", -1), startedAfter ? 1 : 0);
        const std::vector<std::string> events = JournalledEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "level_complete"), static_cast<long>(count));
        EXPECT_EQ(std::count(events.begin(), events.end(), "level_start"),
                  static_cast<long>(count + startedAfter + (leftOne && count > LeftLevel) + retried))
            << "each level won first time, the one left midway at its second";
        // Every level after the first came from the win pop-up (the run passed each of those
        // taps): the menu's card only at the start and for the level left midway.
        const auto taps = [this](const std::string& id) {
            long found = 0;
            for (std::size_t at = played.find("tap id:" + id + "\n"); at != std::string::npos; at = played.find("tap id:" + id + "\n", at + 1))
                ++found;
            return found;
        };
        EXPECT_EQ(taps(MultiGameplayCellView::CardId(game)), 1 + (leftOne && count > LeftLevel)) << "the menu came between levels";
        EXPECT_EQ(taps(WinMinigamePopup::NextButtonId) + taps(LevelWinTemplates::KeepGoingButtonId), static_cast<long>(count))
            << "a win that did not go on";
    }

    // Each one-time explanation, once, before the first level it is for: its button wakes a
    // second after the pop-up is in.
    static std::string Explanations(int count) {
        std::string steps;
        for (int e = 0; e < count; ++e)
            steps += fmt::format("expect screen {}\nwait 2.5s\ntap id:{}\n", ScreenIds::GameItemTutorialPopUp,
                                 LevelFlowPopUpView::PrimaryButtonId(ScreenIds::GameItemTutorialPopUp));
        return steps;
    }

    JsonConfigService* levels = nullptr;
    fs::path dir;
    // The last script played.
    std::string played;
};

TEST_F(ShippedLevelsPlayAppTest, EveryShippedColumnSortLevelIsWonInSequenceFromTheMainMenu) {
    using namespace columnsort;
    const LevelSequenceData& sequence = Sequence("ColumnSortLevelsSequence");
    ASSERT_GE(sequence.Levels.size(), 30u);
    // Each explanation shows once, before the first level it is for.
    bool veilsExplained = false, boxesExplained = false;
    std::string script = "timeout 20s\nexpect state Main\n";
    bool goesOn = false;
    Stars stars;
    int retried = 0;
    for (std::size_t i = 0; i < sequence.Levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const auto level = std::dynamic_pointer_cast<ColumnSortLevelData>(levels->GetLevelData(static_cast<int>(i), sequence, 0));
        ASSERT_NE(level, nullptr);
        if (!goesOn) script += StartLevel(MiniGameType::ColumnSort, i, stars.won > 0);
        bool veils = false, boxes = false;
        for (const RodData& rod : level->Rods)
            for (const RodElement& slot : rod.Items) {
                veils |= rod.Type == RodType::Covered;
                boxes |= rod.Type != RodType::Covered && slot.ElementType == RodElementType::HiddenItem;
            }
        script += Explanations((veils && !veilsExplained) + (boxes && !boxesExplained));
        veilsExplained |= veils;
        boxesExplained |= boxes;

        ColumnSortLevelModel board = ColumnSortLevelModel::CreateForLevel(*level, true);
        const auto tutorial = TutorialMoves(*level);
        for (const auto& [from, to] : tutorial) {
            MoveData move;
            RodType type;
            ASSERT_TRUE(board.MoveFromTo(from.x, to.x, move, type));
            // The hand moves on once the tap's step has finished.
            script += fmt::format("wait 0.5s\ntap id:Rod:{}\nwait 0.5s\ntap id:Rod:{}\nwait 1.5s\n", from.x, to.x);
        }
        ColumnSortSolver::Options options;
        options.Shorten = true;
        const ColumnSortSolver::Result solved = ColumnSortSolver::Solve(board, options);
        ASSERT_EQ(solved.Outcome, ColumnSortSolver::Status::Solved);
        if (tutorial.empty()) script += "wait 0.5s\n";  // the rods rise into place
        if (i == LeftLevel && tutorial.empty() && !solved.Moves.empty())
            script += LeaveMidMove(fmt::format("tap id:Rod:{}\ntap id:Rod:{}\n", solved.Moves[0].From, solved.Moves[0].To),
                                   MiniGameType::ColumnSort, stars.won > 0) +
                      "wait 0.5s\n";
        script += LoseOnce(
            i, !tutorial.empty(), retried,
            [&level] {
                const test::LosingWalk<ColumnSortLevelModel, ColumnSortSolver::Move> walk{
                    [](const ColumnSortLevelModel& b) {
                        std::vector<ColumnSortSolver::Move> moves;
                        for (int from = 0; from < static_cast<int>(b.Rods().size()); ++from)
                            for (int to = 0; to < static_cast<int>(b.Rods().size()); ++to)
                                if (from != to) moves.push_back({from, to});
                        return moves;
                    },
                    [](ColumnSortLevelModel& b, const ColumnSortSolver::Move& move) {
                        MoveData data;
                        RodType type;
                        return b.MoveFromTo(move.From, move.To, data, type);
                    },
                    [](const ColumnSortLevelModel& b) { return b.IsLevelFailed(); },
                    [](const ColumnSortLevelModel& b) { return b.IsLevelSolved(); }};
                std::string taps;
                for (const ColumnSortSolver::Move& move : walk.Find(ColumnSortLevelModel::CreateForLevel(*level, true)))
                    taps += fmt::format("tap id:Rod:{}\ntap id:Rod:{}\nwait 1s\n", move.From, move.To);
                return LostByTaps(taps);
            },
            "wait 0.5s\n");
        for (const ColumnSortSolver::Move& move : solved.Moves)
            script += fmt::format("tap id:Rod:{}\ntap id:Rod:{}\n", move.From, move.To);
        script += EndLevel(sequence.Levels[i].Difficulty, stars, goesOn, i + 1);
    }
    EXPECT_EQ(retried, 1) << "no level could be lost by moves";
    Play(script);
    ExpectEveryLevelWon(MiniGameType::ColumnSort, sequence.Levels.size(), goesOn, retried);
}

TEST_F(ShippedLevelsPlayAppTest, EveryShippedColumnSortExtLevelIsWonInSequenceFromTheGridThroughNext) {
    using namespace columnsortext;
    using columnsort::ColumnSortLevelData;
    const LevelSequenceData& sequence = Sequence("ColumnSortExtLevelsSequence");
    ASSERT_GE(sequence.Levels.size(), 30u);
    // Each explanation shows once, before the first level it is for.
    bool veilsExplained = false, boxesExplained = false;
    std::string script = "timeout 20s\nexpect state Main\n";
    bool goesOn = false;
    // The game is locked for a new player: the run starts from thirty wins, four games unlocked by stars.
    test::InstallPlayScriptSave("liquid_sort_unlocked.json", dir / "data");
    Stars stars{30, 4, 30};
    for (std::size_t i = 0; i < sequence.Levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const auto level = std::dynamic_pointer_cast<ColumnSortLevelData>(levels->GetLevelData(static_cast<int>(i), sequence, 0));
        ASSERT_NE(level, nullptr);
        std::string reason;
        std::optional<ColumnSortExtBoard> board = ColumnSortExtBoard::FromLevel(*level, reason);
        ASSERT_TRUE(board.has_value()) << reason;
        // Only the first level starts from the grid; every later one comes from the win pop-up's next.
        if (!goesOn) script += StartLevel(MiniGameType::ColumnSortExt, i, stars.won > 0);
        bool veils = false, boxes = false;
        for (const RodModel& rod : board->Rods)
            for (const RodItemModel& item : rod.Items) {
                veils |= rod.IsCovered();
                boxes |= !rod.IsCovered() && item.IsHidden;
            }
        script += Explanations((veils && !veilsExplained) + (boxes && !boxesExplained));
        veilsExplained |= veils;
        boxesExplained |= boxes;

        const auto tutorial = TutorialMoves(*level);
        for (const auto& [from, to] : tutorial) {
            ASSERT_TRUE(board->Move(from.x, to.x)) << from.x << " to " << to.x;
            // The hand moves on once the tap's step has finished.
            script += fmt::format("wait 0.5s\ntap id:Rod:{}\nwait 0.5s\ntap id:Rod:{}\nwait 1.5s\n", from.x, to.x);
        }
        const ColumnSortExtSolver::Result solved = ColumnSortExtSolver::Solve(*board);
        ASSERT_EQ(ColumnSortExtSolver::StatusName(solved.Outcome), "solved");
        if (tutorial.empty()) script += "wait 0.5s\n";
        for (const ColumnSortExtSolver::Move& move : solved.Moves) script += fmt::format("tap id:Rod:{}\ntap id:Rod:{}\n", move.From, move.To);
        script += EndLevel(sequence.Levels[i].Difficulty, stars, goesOn, i + 1);
    }
    Play(script);
    ExpectEveryLevelWon(MiniGameType::ColumnSortExt, sequence.Levels.size(), goesOn, 0, false);
}

TEST_F(ShippedLevelsPlayAppTest, EveryShippedClosetSortLevelIsWonInSequenceFromTheMainMenu) {
    using namespace closetsort;
    const LevelSequenceData& sequence = Sequence("ClosetSortLevelsSequence");
    ASSERT_GE(sequence.Levels.size(), 30u);
    std::string script = "timeout 20s\nexpect state Main\n";
    const auto cell = [](Vector2Int address) { return fmt::format("tap id:ClosetSortCell:{}.{}\n", address.x, address.y); };
    bool goesOn = false;
    // Closet sort is locked for a new player: the run starts from five column-sort wins.
    test::InstallPlayScriptSave("closet_sort_unlocked.json", dir / "data");
    Stars stars{5, 1, 5};
    int retried = 0;
    for (std::size_t i = 0; i < sequence.Levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const auto level = std::dynamic_pointer_cast<ClosetSortLevelData>(levels->GetLevelData(static_cast<int>(i), sequence, 0));
        ASSERT_NE(level, nullptr);
        if (!goesOn) script += StartLevel(MiniGameType::ClosetSort, i, stars.won > 0);
        ClosetSortLevelModel board(level->Shelves);
        // The hand's cells are (shelf grid x, shelf grid y, cell); taps take play addresses.
        const auto address = [&](const Vector3Int& hand) {
            for (const ShelfModel& shelf : board.Shelves())
                if (shelf.Position() == Vector2Int{hand.x, hand.y}) return Vector2Int{shelf.Index(), hand.z};
            ADD_FAILURE() << "no shelf at (" << hand.x << ", " << hand.y << ")";
            return Vector2Int{-1, -1};
        };
        std::vector<ClosetSortSolver::Move> moves;
        for (const auto& [from, to] : TutorialMoves(*level)) {
            const ClosetSortSolver::Move move{address(from), address(to)};
            std::vector<MoveData> steps;
            ShelfElement replaced;
            bool interactable = false;
            ASSERT_TRUE(board.MoveFromTo(move.From, move.To, steps, replaced, interactable));
            moves.push_back(move);
        }
        ClosetSortSolver::Options options;
        options.Shorten = true;
        const ClosetSortSolver::Result solved = ClosetSortSolver::Solve(board, options);
        ASSERT_EQ(solved.Outcome, ClosetSortSolver::Status::Solved);
        moves.insert(moves.end(), solved.Moves.begin(), solved.Moves.end());
        // A tap while items fall or a run clears is ignored: each move waits for the last.
        if (i == LeftLevel && !moves.empty())
            script += LeaveMidMove(cell(moves[0].From) + cell(moves[0].To), MiniGameType::ClosetSort, stars.won > 0);
        // Closet sort is lost only once no three of a kind can meet again, which moves hardly ever
        // bring about: the level is given up instead.
        script += LoseOnce(i, !TutorialMoves(*level).empty(), retried, GivenUp, "");
        for (const ClosetSortSolver::Move& move : moves) script += cell(move.From) + cell(move.To) + "wait 1.2s\n";
        script += EndLevel(sequence.Levels[i].Difficulty, stars, goesOn, i + 1);
    }
    EXPECT_EQ(retried, 1) << "no level was given up";
    Play(script);
    ExpectEveryLevelWon(MiniGameType::ClosetSort, sequence.Levels.size(), goesOn, retried);
}

TEST_F(ShippedLevelsPlayAppTest, EveryShippedLiquidSortLevelIsWonInSequenceFromTheMainMenu) {
    using namespace liquidsort;
    const LevelSequenceData& sequence = Sequence("LiquidSortLevelsSequence");
    ASSERT_GE(sequence.Levels.size(), 30u);
    bool veilsExplained = false, frozenExplained = false, hiddenExplained = false;
#if PARLOR_ADDRESS_SANITIZER
    // Pours run many times slower under the sanitizers: there the first levels, in the normal build all.
    const std::size_t played = std::min<std::size_t>(sequence.Levels.size(), 12);
#else
    const std::size_t played = sequence.Levels.size();
#endif
    std::string script = "timeout 20s\nexpect state Main\n";
    bool goesOn = false;
    // Liquid sort is locked for a new player: the run starts from thirty wins, four games unlocked by stars.
    test::InstallPlayScriptSave("liquid_sort_unlocked.json", dir / "data");
    Stars stars{30, 4, 30};
    int retried = 0;
    for (std::size_t i = 0; i < played; ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const auto level = std::dynamic_pointer_cast<LiquidSortLevelData>(levels->GetLevelData(static_cast<int>(i), sequence, 0));
        ASSERT_NE(level, nullptr);
        std::string reason;
        std::optional<LiquidSortBoard> board = LiquidSortBoard::FromLevel(*level, reason);
        ASSERT_TRUE(board.has_value()) << reason;
        if (!goesOn) script += StartLevel(MiniGameType::LiquidSort, i, stars.won > 0);
        bool veils = false, frozen = false, hidden = false;
        for (const auto& bottle : board->Bottles) {
            veils |= bottle->IsCovered();
            frozen |= bottle->IsFrozen;
            for (const BottleItemModel& unit : bottle->Items) hidden |= !bottle->IsCovered() && unit.IsHidden;
        }
        script += Explanations((veils && !veilsExplained) + (frozen && !frozenExplained) + (hidden && !hiddenExplained));
        veilsExplained |= veils;
        frozenExplained |= frozen;
        hiddenExplained |= hidden;

        std::vector<LiquidSortSolver::Move> moves;
        for (const auto& [from, to] : TutorialMoves(*level)) {
            ASSERT_TRUE(board->Pour(from.x, to.x)) << from.x << " to " << to.x;
            moves.push_back({from.x, to.x});
        }
        const LiquidSortSolver::Result solved = LiquidSortSolver::Solve(*board);
        ASSERT_EQ(LiquidSortSolver::StatusName(solved.Outcome), "solved");
        moves.insert(moves.end(), solved.Moves.begin(), solved.Moves.end());
        // The bottles come in first. A bottle pouring out can be neither picked nor poured into,
        // and one poured into is not picked before its units have landed: a move that needs one
        // waits for that pour to end; the others follow at once.
        // The tutorial's hand moves on once the tap's step has finished.
        script += "wait 1.5s\n";
        if (i == LeftLevel && !moves.empty())
            script += LeaveMidMove(fmt::format("tap id:Bottle:{}\ntap id:Bottle:{}\nwait 10\n", moves[0].From, moves[0].To),
                                   MiniGameType::LiquidSort, stars.won > 0) +
                      "wait 1.5s\n";
        // The losing pours one after another, each once the last has landed.
        script += LoseOnce(
            i, level->HasTutorial(), retried,
            [&level] {
                std::string why;
                const std::optional<LiquidSortBoard> fresh = LiquidSortBoard::FromLevel(*level, why);
                const test::LosingWalk<LiquidSortBoard, LiquidSortSolver::Move> walk{
                    [](const LiquidSortBoard& b) {
                        std::vector<LiquidSortSolver::Move> moves;
                        for (int from = 0; from < static_cast<int>(b.Bottles.size()); ++from)
                            for (int to = 0; to < static_cast<int>(b.Bottles.size()); ++to)
                                if (from != to) moves.push_back({from, to});
                        return moves;
                    },
                    [](LiquidSortBoard& b, const LiquidSortSolver::Move& move) { return b.Pour(move.From, move.To); },
                    [](const LiquidSortBoard& b) { return b.IsLevelFailed(); },
                    [](const LiquidSortBoard& b) { return b.IsLevelSolved(); },
                    // An empty bottle is what keeps a board alive: poured into last.
                    [](const LiquidSortBoard& b, const LiquidSortSolver::Move& move) {
                        return b.Bottles[static_cast<std::size_t>(move.To)]->IsEmpty() ? 1 : 0;
                    }};
                std::string taps;
                if (fresh)
                    for (const LiquidSortSolver::Move& move : walk.Find(*fresh))
                        taps += fmt::format("tap id:Bottle:{}\ntap id:Bottle:{}\nwait 2.5s\n", move.From, move.To);
                return LostByTaps(taps);
            },
            "wait 1.5s\n");
        constexpr int TapFrames = 3, PourFrames = 150, TutorialPauseFrames = 30;
        const std::size_t tutorialMoves = moves.size() - solved.Moves.size();
        std::vector<int> busyUntil(board->Bottles.size(), 0);
        int frame = 0;
        for (std::size_t m = 0; m < moves.size(); ++m) {
            const LiquidSortSolver::Move& move = moves[m];
            const int ready = std::max(busyUntil[static_cast<std::size_t>(move.From)], busyUntil[static_cast<std::size_t>(move.To)]);
            if (ready > frame) {
                script += fmt::format("wait {}\n", ready - frame);
                frame = ready;
            }
            if (m < tutorialMoves) {
                script += fmt::format("tap id:Bottle:{}\nwait {}\ntap id:Bottle:{}\nwait {}\n", move.From, TutorialPauseFrames, move.To,
                                      TutorialPauseFrames);
                frame += TapFrames * 2 + TutorialPauseFrames * 2;
            } else {
                script += fmt::format("tap id:Bottle:{}\ntap id:Bottle:{}\n", move.From, move.To);
                frame += TapFrames * 2;
            }
            // The target takes no pick until the units poured into it have landed.
            busyUntil[static_cast<std::size_t>(move.From)] = busyUntil[static_cast<std::size_t>(move.To)] = frame + PourFrames;
        }
        script += EndLevel(sequence.Levels[i].Difficulty, stars, goesOn, i + 1);
    }
    EXPECT_EQ(retried, 1) << "no level could be lost by pours";
    Play(script);
    ExpectEveryLevelWon(MiniGameType::LiquidSort, played, goesOn, retried);
}

TEST_F(ShippedLevelsPlayAppTest, EveryShippedTileSortLevelIsWonInSequenceFromTheMainMenu) {
    using namespace tilesort;
    const LevelSequenceData& sequence = Sequence("TileSortLevelsSequence");
    ASSERT_GE(sequence.Levels.size(), 30u);
    std::string script = "timeout 20s\nexpect state Main\n";
    bool goesOn = false;
    // Tile sort is locked for a new player: the run starts from the save that has it unlocked.
    test::InstallPlayScriptSave("liquid_sort_unlocked.json", dir / "data");
    Stars stars{30, 4, 30};
    static constexpr int TraySlots = 7;
    int retried = 0;
    for (std::size_t i = 0; i < sequence.Levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const auto level = std::dynamic_pointer_cast<const TileSortLevelData>(levels->GetLevelData(static_cast<int>(i), sequence, 0));
        ASSERT_NE(level, nullptr);
        if (!goesOn) script += StartLevel(MiniGameType::TileSort, i, stars.won > 0);
        // The board the game builds: the same fill from the level's seed, so the same ids.
        TileGrid board = TileGrid::CreateForLevel(level);
        script += "wait 0.5s\n";  // the tiles pop in
        // The tutorial's hand points at a cell: its top tile is the tap, which the hand then leaves.
        if (level->HasTutorial())
            for (const TutorialStep& step : *level->TutorialSteps()) {
                if (!step.enableHand || !step.isBlocking) continue;
                const Tile* top = nullptr;
                for (const Tile* tile : board.AllTiles())
                    if (tile->Position == Vector2Int{step.handTarget.x, step.handTarget.y} && (!top || tile->Layer > top->Layer)) top = tile;
                ASSERT_NE(top, nullptr) << "no tile under the hand";
                const int id = top->Id;
                ASSERT_TRUE(TileSortSolver::Tap(board, id));
                script += fmt::format("tap id:TileSortTile:{}\nwait 0.5s\n", id);
            }
        const TileSortSolver::Result solved = TileSortSolver::Solve(board, TileSortLevelGenerator::Shipped().Solver);
        ASSERT_EQ(TileSortSolver::StatusName(solved.Outcome), "solved");
        // Every tap sees the model as the last one left it, however far its flight has got.
        if (i == LeftLevel && !level->HasTutorial() && !solved.Moves.empty())
            script += LeaveMidMove(fmt::format("tap id:TileSortTile:{}\n", solved.Moves[0].Tile), MiniGameType::TileSort, stars.won > 0) +
                      "wait 0.5s\n";
        // The first level from LostLevel on with seven free tiles, no three of a shape among
        // them, fills the tray with them and is lost; the retry's board is the same fill.
        script += LoseOnce(
            i, level->HasTutorial(), retried,
            [&level] {
                std::map<TileShape, int> shapes;
                std::string losing;
                int taps = 0;
                const TileGrid fresh = TileGrid::CreateForLevel(level);
                for (const Tile* tile : fresh.GetCollectibleTiles())
                    if (taps < TraySlots && ++shapes[tile->Shape] <= 2) {
                        losing += fmt::format("tap id:TileSortTile:{}\nwait 0.3s\n", tile->Id);
                        ++taps;
                    }
                return LostByTaps(taps == TraySlots ? losing : std::string());
            },
            "wait 0.5s\n");
        for (const TileSortSolver::Move& move : solved.Moves) script += fmt::format("tap id:TileSortTile:{}\n", move.Tile);
        script += EndLevel(sequence.Levels[i].Difficulty, stars, goesOn, i + 1);
    }
    EXPECT_EQ(retried, 1) << "no level could be lost by taps";
    Play(script);
    ExpectEveryLevelWon(MiniGameType::TileSort, sequence.Levels.size(), goesOn, retried);
}

TEST_F(ShippedLevelsPlayAppTest, EveryShippedTableSortLevelIsWonInSequenceFromTheMainMenu) {
    using namespace tablesort;
    const LevelSequenceData& sequence = Sequence("TableSortLevelsSequence");
    ASSERT_GE(sequence.Levels.size(), 30u);
    std::string script = "timeout 20s\nexpect state Main\n";
    const auto cell = [](Vector2Int at) { return fmt::format("tap id:TableSortCell:{}.{}\n", at.x, at.y); };
    // Each explanation shows once, before the first level it is for.
    bool boxesExplained = false, dispensersExplained = false;
    bool goesOn = false;
    Stars stars;
    int retried = 0;
    for (std::size_t i = 0; i < sequence.Levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const auto level = std::dynamic_pointer_cast<TableSortLevelData>(levels->GetLevelData(static_cast<int>(i), sequence, 0));
        ASSERT_NE(level, nullptr);
        if (!goesOn) script += StartLevel(MiniGameType::TableSort, i, stars.won > 0);
        const auto has = [&level](BoardElementType type) {
            return std::ranges::any_of(level->Cells, [type](const LevelCellDataDto& c) { return c.Type == type; });
        };
        const bool boxes = has(BoardElementType::HiddenItem), dispensers = has(BoardElementType::Spawner);
        script += Explanations((boxes && !boxesExplained) + (dispensers && !dispensersExplained));
        boxesExplained = boxesExplained || boxes;
        dispensersExplained = dispensersExplained || dispensers;
        TableSortBoard board(TableSortLevel(level->Width, level->Height, level->FrameId, level->Cells));
        // Each blocking hand step is one tap on its cell; the hand moves on once it has gone.
        if (level->HasTutorial())
            for (const TutorialStep& step : *level->TutorialSteps()) {
                if (!step.enableHand || !step.isBlocking) continue;
                const Vector2Int at{step.handTarget.x, step.handTarget.y};
                ASSERT_TRUE(board.Tap(at)) << at.x << "," << at.y;
                script += "wait 0.3s\n" + cell(at);
            }
        const TableSortSolver::Result solved = TableSortSolver::Solve(board);
        ASSERT_EQ(solved.Outcome, TableSortSolver::Status::Solved);
        // A tap waits for its muffin where a dispenser or a box has still to show it; otherwise
        // the taps come as fast as the script gives them, the model answering each at once.
        script += "wait 0.3s\n";
        if (i == LeftLevel && !level->HasTutorial() && !solved.Moves.empty())
            script += LeaveMidMove(cell(solved.Moves[0].Cell), MiniGameType::TableSort, stars.won > 0) + "wait 0.3s\n";
        script += LoseOnce(
            i, level->HasTutorial(), retried,
            [&] {
                const test::LosingWalk<TableSortBoard, Vector2Int> walk{
                    [](const TableSortBoard& b) {
                        std::vector<Vector2Int> taps;
                        for (const auto& [position, item] : b.Level().Items())
                            if (item->Type() == BoardElementType::Item && item->IsClickable()) taps.push_back(position);
                        return taps;
                    },
                    [](TableSortBoard& b, const Vector2Int& at) { return b.Tap(at); },
                    [](const TableSortBoard& b) { return b.IsLevelFailed(); },
                    [](const TableSortBoard& b) { return b.IsLevelSolved(); }};
                std::string taps;
                for (const Vector2Int at : walk.Find(TableSortBoard(TableSortLevel(level->Width, level->Height, level->FrameId, level->Cells))))
                    taps += cell(at);
                return LostByTaps(taps);
            },
            "wait 0.3s\n");
        for (const TableSortSolver::Move& move : solved.Moves) script += cell(move.Cell);
        script += EndLevel(sequence.Levels[i].Difficulty, stars, goesOn, i + 1);
    }
    EXPECT_EQ(retried, 1) << "no level could be lost by taps";
    Play(script);
    ExpectEveryLevelWon(MiniGameType::TableSort, sequence.Levels.size(), goesOn, retried);
}

TEST_F(ShippedLevelsPlayAppTest, EveryShippedCaptureCatLevelIsWonInSequenceFromTheMainMenu) {
    using namespace capturecat;
    const LevelSequenceData& sequence = Sequence("CaptureCatLevelsSequence");
    ASSERT_GE(sequence.Levels.size(), 30u);
    std::string script = "timeout 20s\nexpect state Main\n";
    bool goesOn = false;
    // Capture cat is locked for a new player: the run starts from the save that has it unlocked
    // after nine table-sort wins.
    test::InstallPlayScriptSave("capture_cat_unlocked.json", dir / "data");
    Stars stars{9, 1, 9};
    // Each explanation shows once, before the first level it is for, in this order.
    bool axisLocksExplained = false, boxesExplained = false, groupsExplained = false;
    for (std::size_t i = 0; i < sequence.Levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const auto level = std::dynamic_pointer_cast<const CaptureCatLevelData>(levels->GetLevelData(static_cast<int>(i), sequence, 0));
        ASSERT_NE(level, nullptr);
        if (!goesOn) script += StartLevel(MiniGameType::CaptureCat, i, stars.won > 0);
        const bool axisLocks = std::ranges::any_of(level->Blocks, [](const CtcBlock& b) {
            return b.Gimmicks && std::ranges::any_of(*b.Gimmicks, [](const CtcGimmick& g) { return g.Type == CtcGimmickType::AxisLock; });
        });
        const bool boxes = !level->CatBoxes.empty();
        const bool groups = std::ranges::any_of(level->Blocks, [](const CtcBlock& b) { return b.CombinedGroupId >= 1; });
        script += Explanations((axisLocks && !axisLocksExplained) + (boxes && !boxesExplained) + (groups && !groupsExplained));
        axisLocksExplained |= axisLocks;
        boxesExplained |= boxes;
        groupsExplained |= groups;
        // Drags a finger can make: a diagonal only past two free sides.
        CtcSolver::Result solved = CtcSolver::Solve(*level, {}, CtcSolver::Diagonals::BothSidesFree);
        ASSERT_EQ(CtcSolver::StatusName(solved.Outcome), "solved");
        // A blocking step lets only its hand's block be dragged (the block's id in the target's
        // x): that block's drags go first.
        if (level->HasTutorial())
            for (const TutorialStep& step : *level->TutorialSteps())
                if (step.isBlocking) {
                    std::stable_partition(solved.Moves.begin(), solved.Moves.end(),
                                          [&step](const CtcSolver::Move& move) { return move.Block == step.handTarget.x; });
                    break;
                }
        const std::string drags = CtcSolver::PlayScriptDrags(*level, solved.Moves, CtcCatBoxSpawnController::DefaultSpawnDelayFrames);
        ASSERT_FALSE(drags.empty()) << "the board refuses the drags " << CtcSolver::MovesText(solved.Moves);
        // The blocks take presses once the goal has slid away.
        script += "wait 2s\n" + drags;
        script += EndLevel(sequence.Levels[i].Difficulty, stars, goesOn, i + 1);
    }
    // The level after the last is shown before the run ends.
    Play(script + "wait 2s\n");
    ExpectEveryLevelWon(MiniGameType::CaptureCat, sequence.Levels.size(), goesOn, 0, false);
    // Every drag is reported, the win with the time it left.
    long drags = 0, completes = 0;
    for (const nlohmann::json& event : ::parlor::test::JournalLines(dir / "data")) {
        const std::string line = event.dump();
        drags += event.value("name", "") == "GameElementDragged";
        if (parlor::test::IsLevelReport(event, "complete")) {
            ++completes;
            EXPECT_TRUE(event.dump().find("time_remaining_seconds") != std::string::npos) << line;
        }
    }
    long playedDrags = 0;
    for (std::size_t at = played.find("drag id:CtcCell"); at != std::string::npos; at = played.find("drag id:CtcCell", at + 1)) ++playedDrags;
    EXPECT_EQ(drags, playedDrags);
    EXPECT_EQ(completes, static_cast<long>(sequence.Levels.size()));
}

// Arrows away, locked for a new player, from the save that has it unlocked: each level from the
// win pop-up as a player who keeps playing, its arrows tapped by id in the solver's launch order
// once the opening has played (the first level's tutorial takes any arrow). The opening bundle's
// levels carry no reward of their own and go straight on to the next level's goal.
TEST_F(ShippedLevelsPlayAppTest, EveryShippedArrowsAwayLevelIsWonInSequenceFromTheMainMenu) {
    using namespace arrowsaway;
    const LevelSequenceData& sequence = Sequence("ARALevelsSequence");
    ASSERT_GE(sequence.Levels.size(), 30u);
    test::InstallPlayScriptSave("arrows_away_unlocked.json", dir / "data");
    std::string script = "timeout 20s\nexpect state Main\n";
    // The save's stars and wins; arrows away and triple match are unlocked already.
    Stars stars{9, 1, 9};
    const std::set<int> unlockedOutOfTurn = {45, 80};
    bool goesOn = false;
    std::size_t taps = 0;
    for (std::size_t i = 0; i < sequence.Levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const auto level = std::dynamic_pointer_cast<const ARALevelData>(levels->GetLevelData(static_cast<int>(i), sequence, 0));
        ASSERT_NE(level, nullptr);
        if (!goesOn) script += StartLevel(MiniGameType::ArrowsAway, i, stars.won > 0);
        const ARASolver::Result solved = ARASolver::Solve(*level);
        ASSERT_EQ(solved.Outcome, ARASolver::Status::Solved) << solved.Reason;
        // Taps count once the lines have grown and the camera has zoomed out.
        script += "wait 3s\n";
        for (const ARASolver::Move& move : solved.Moves) script += fmt::format("tap id:Arrow:{}\nwait 0.2s\n", move.Arrow);
        taps += solved.Moves.size();
        if (sequence.Levels[i].SkipReward) {
            ++stars.won;
            goesOn = true;
            script += SkipGoal();
        } else {
            script += EndLevel(sequence.Levels[i].Difficulty, stars, goesOn, i + 1, unlockedOutOfTurn);
        }
    }
    Play(script);
    const nlohmann::json progression = SavedProgression(MiniGameType::ArrowsAway);
    EXPECT_EQ(progression.value("CurrentLevelIndex", -1), static_cast<int>(sequence.Levels.size())) << "every win moved the sequence on";
    std::size_t touches = 0, completed = 0;
    for (const nlohmann::json& event : ::parlor::test::JournalLines(dir / "data")) {
        const std::string line = event.dump();
        if (event.value("name", "") == "GameElementTouched") ++touches;
        if (parlor::test::IsLevelReport(event, "complete") && event["fields"].contains("tries_remaining")) ++completed;
    }
    EXPECT_EQ(completed, sequence.Levels.size()) << "each win reports the attempts it left";
    EXPECT_EQ(touches, taps) << "each tap reported, none lost";
}

}  // namespace
}  // namespace parlor
