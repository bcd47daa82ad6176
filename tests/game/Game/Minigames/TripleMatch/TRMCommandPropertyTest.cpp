/*
 * Runs random commands against random levels and checks after each step that the level still obeys
 * its rules. RandomLevel writes a level as strings, RandomStep picks one command and runs it if
 * its check agrees, and the test compares field, tray and objectives with the list of items the
 * level began with. One generator feeds the levels, the choice of commands and the magnet's draws,
 * so a change in the number or order of draws changes everything that comes after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Commands/TRMAddExtraTimeBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMMagnetBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMResetTrayItemsCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMShuffleBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMStartLevelCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimeFreezeCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimeFreezeEndedCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerFinishedCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerTickCommand.h"
#include "game/Game/Minigames/TripleMatch/TRMLevelFixture.h"

namespace parlor::triplematch {
namespace {

using Ticks = ITimerData::TimeSpan;

class TRMCommandPropertyTest : public test::TRMLevelTest {
protected:
    // The fixed seed repeats the same sequences on each run with the same standard library. The
    // distributions and std::shuffle may give other results with another one.
    std::mt19937 rng{20261228};
    // Both ends are included, so an index into a list needs size - 1 as its highest value.
    int Draw(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(rng); }

    // A random level that the set-up accepts: up to four kinds of 3, 6 or 9 items in random
    // order and objectives that ask no kind for more than it holds.
    void RandomLevel(std::string& field, std::string& objectives, int& timeLimit) {
        field.clear();
        objectives.clear();
        const int kinds = Draw(1, 4);
        // Holds how many items of a kind no objective has asked for yet.
        std::map<char, int> left;
        for (int k = 0; k < kinds; ++k) {
            const char kind = static_cast<char>('A' + k);
            left[kind] = 3 * Draw(1, 3);
            field += std::string(static_cast<std::size_t>(left[kind]), kind);
        }
        std::shuffle(field.begin(), field.end(), rng);
        for (int goals = Draw(1, 4); goals > 0; --goals) {
            const char kind = static_cast<char>('A' + Draw(0, kinds - 1));
            // A kind that is used up costs this turn and is not drawn again, so there may be fewer
            // objectives than goals said.
            if (left[kind] == 0) continue;
            // The draw is bounded by what is left. With six A, a first goal of 4 leaves 2, so a
            // second A goal can ask for 2 at most and the level reads "A4 A2".
            const int count = Draw(1, left[kind]);
            left[kind] -= count;
            objectives += std::string(objectives.empty() ? "" : " ") + kind + std::to_string(count);
        }
        if (objectives.empty()) objectives = std::string(1, field[0]) + "1";
        // Half of the levels on average have no time limit, as 0 stands for none, and the others
        // have 30.
        timeLimit = Draw(0, 1) * 30;
    }

    // One random command, run only when its check allows it.
    void RandomStep(const TRMModelContainer& level) {
        CommandService& commands = Commands();
        VTCommand<>* command = nullptr;
        // Collects get four of the twelve numbers, so that trays fill and goals are reached. The
        // two freeze commands share the last number.
        switch (Draw(0, 11)) {
            case 0:
            case 1:
            case 2:
            case 3:
                // With an empty field there is no index to draw, so command stays null and the
                // step does nothing.
                if (!level.Items.empty())
                    command = &TRMCollectItemCommandExtensions::GetTRMCollectItemCommand(
                        commands, level.Items[static_cast<std::size_t>(Draw(0, static_cast<int>(level.Items.size()) - 1))]);
                break;
            case 4: {
                auto& magnet = TRMMagnetBoosterCommandExtensions::GetTRMMagnetBoosterCommand(commands);
                magnet.SetRandomSource([this](std::int32_t total) { return Draw(0, total - 1); });
                command = &magnet;
                break;
            }
            case 5: command = &TRMShuffleBoosterCommandExtensions::GetTRMShuffleBoosterCommand(commands); break;
            case 6: command = &TRMResetTrayItemsCommandExtensions::GetTRMResetTrayItemsCommand(commands); break;
            // The range includes 0, which the command refuses.
            case 7: command = &TRMAddExtraTimeBoosterCommandExtensions::GetTRMAddExtraTimeBoosterCommand(commands, Draw(0, 30)); break;
            case 8: command = &TRMStartLevelCommandExtensions::GetTRMStartLevelCommand(commands); break;
            case 9:
                // Ticks may be negative, as a clock that has run past its end can be.
                command = &TRMTimerTickCommandExtensions::GetTRMTimerTickCommand(commands, Ticks(std::chrono::seconds(Draw(-5, 30))));
                break;
            case 10: command = &TRMTimerFinishedCommandExtensions::GetTRMTimerFinishedCommand(commands); break;
            default:
                if (Draw(0, 1) == 0) command = &TRMTimeFreezeCommandExtensions::GetTRMTimeFreezeCommand(commands, 10);
                else command = &TRMTimeFreezeEndedCommandExtensions::GetTRMTimeFreezeEndedCommand(commands);
        }
        if (command && command->CanExecute()) command->Execute();
    }
};

TEST_F(TRMCommandPropertyTest, RandomLegalCommandSequencesKeepTheLevelSound) {
    StartTriple();
    Meta()->IsSaveGameFrozen = true;  // the save is not under test here, and writing it each step is slow
    int won = 0, lost = 0;
    for (int sequence = 0; sequence < 300; ++sequence) {
        std::string field, objectives;
        int timeLimit = 0;
        RandomLevel(field, objectives, timeLimit);
        // Prints the whole level on a failure, so the failing sequence can be told from the other
        // 299.
        SCOPED_TRACE(field + " / " + objectives + " / " + std::to_string(timeLimit));
        const auto level = SetUpLevel(field, objectives, timeLimit);
        ASSERT_NE(level, nullptr);
        // Besides listing the items, this copy keeps them alive. The set below stores bare
        // addresses, and an item that was freed could otherwise share its address with a later
        // one.
        const std::vector<std::shared_ptr<GameItemModel>> every = level->Items;
        std::set<const GameItemModel*> gone;
        bool sawFailure = false;
        // The loop ends early once there is no current level, which the check after it takes to
        // mean a win.
        for (int step = 0; step < 40 && Current(); ++step) {
            RandomStep(*level);
            // Kept across steps, because a reset or extra time can take the failure back before
            // the sequence ends.
            sawFailure |= level->IsLevelFailed();
            ASSERT_FALSE(level->IsLevelSolved() && level->IsLevelFailed()) << "step " << step;
            for (const auto& [kind, items] : level->ItemsInTray) {
                ASSERT_FALSE(items.empty());
                ASSERT_LT(items.size(), 3u) << "a third item merges its list away";
            }
            for (const auto& item : every) {
                // Counts how often the same item, by pointer, is on the field and in the tray.
                // Both at 0 means it was merged or taken by the magnet, and from then on it must
                // stay away.
                const auto onField = std::ranges::count(level->Items, item);
                std::size_t inTray = 0;
                for (const auto& [kind, items] : level->ItemsInTray) inTray += static_cast<std::size_t>(std::ranges::count(items, item));
                ASSERT_LE(onField + static_cast<std::ptrdiff_t>(inTray), 1) << "an item is in one place at most";
                if (onField == 0 && inTray == 0) gone.insert(item.get());
                else ASSERT_FALSE(gone.contains(item.get())) << "a gone item never comes back";
            }
            // An open objective can still be finished from the field.
            std::map<TRMGameItemType, int> asked;
            for (const auto& objective : level->Objectives) {
                ASSERT_GE(objective->Count, 1);
                // Several objectives can ask for the same kind, so their counts are added up: "A2
                // A3" needs five A.
                asked[objective->ItemType] += objective->Count;
            }
            for (const auto& [kind, count] : asked)
                ASSERT_LE(count, std::ranges::count(level->Items, kind, &GameItemModel::ItemType)) << test::Letter(kind);
        }
        // Only a win removes the level. A lost level stays current, since a booster can still
        // revive it.
        if (!Current()) {
            EXPECT_TRUE(level->IsLevelSolved());
            EXPECT_TRUE(level->Objectives.empty());
            ++won;
        }
        // Adds 0 or 1 per sequence. A level that was lost, revived and then won counts in both
        // totals.
        lost += sawFailure;
    }
    // Without these two checks the test could pass with sequences that never reach an end, where
    // the rules about wins and losses are hardly tried.
    EXPECT_GT(won, 0) << "the sequences reach wins";
    EXPECT_GT(lost, 0) << "and losses";
}

}  // namespace
}  // namespace parlor::triplematch
