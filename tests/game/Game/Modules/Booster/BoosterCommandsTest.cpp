/*
 * Checks the use of a booster from the inventory: the level lock, the booster config, the effect
 * in the running game, the target, the free use and the stock, and then what is counted and
 * reported. Tests change fixture data before StartGame, then register effects or game commands,
 * and call Play to set the running game. Use fetches the command, Check reads its status, and
 * TryUse runs it only if allowed. RecordingGameCommand's static members are shared: Targeted,
 * Items and Refusal steer the game commands, and Log records those that ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Booster/ApplyBoosterCommand.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Booster/BoosterDataProvider.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Game/Modules/Booster/UseInventoryBoosterCommand.h"
#include "Services/CommandService/CommandService.h"
#include "support/BoosterGameFixture.h"

namespace parlor {
namespace {

using B = BoosterConfigConstants;
using G = MiniGameType;
using test::RecordingGameCommand;

class BoosterCommandsTest : public test::BoosterGameTest {
protected:
    // Only fetches the command for these arguments; nothing is checked or paid until the caller
    // does so. Without data the booster has no target.
    UseInventoryBoosterCommand& Use(G game, const char* stock, std::shared_ptr<BoosterAdditionalDataBase> data = nullptr) {
        return UseInventoryBoosterCommandExtensions::GetUseInventoryBoosterCommand(Commands(), game, SerializableGuid(stock),
                                                                                  std::move(data));
    }
    // The result of CanExecute is dropped on purpose: the status is filled in either way, and its
    // flags tell more than the boolean.
    std::shared_ptr<const UseInventoryBoosterCommand::Status> Check(G game, const char* stock,
                                                                    std::shared_ptr<BoosterAdditionalDataBase> data = nullptr) {
        std::shared_ptr<const UseInventoryBoosterCommand::Status> status;
        Use(game, stock, std::move(data)).CanExecute(status, true);
        return status;
    }
    // Uses the booster when the check allows it; whether it ran.
    bool TryUse(G game, const char* stock, std::shared_ptr<BoosterAdditionalDataBase> data = nullptr) {
        // The target moves into the command here, so both checks and Execute work on the same
        // data.
        auto& command = Use(game, stock, std::move(data));
        if (!RefusalNow(command).empty()) return false;
        std::shared_ptr<const UseInventoryBoosterCommand::Status> status;
        // A level lock refuses with an empty reason, so an empty refusal text does not prove that
        // the booster may be used. The boolean settles it.
        if (!command.CanExecute(status, true)) return false;
        command.Execute();
        return true;
    }
    // Returns -1 if the config is not loaded, which cannot be mistaken for a real count of 0.
    std::int32_t Uses(const SerializableGuid& booster) {
        BoosterConfig* config = nullptr;
        EXPECT_TRUE(configService->TryGetConfig(booster.Value(), config));
        return config ? Boosters().GetCurrentBoosterUsedAmount(*config) : -1;
    }
    // An effect that returns true accepts the booster. Without this registration column sort
    // refuses undo with "has no effect in ColumnSort".
    void UndoEffectInColumnSort() {
        Dispatch().RegisterEffect(G::ColumnSort, B::Booster_Undo.Value(),
                                  [](const BoosterGameCommandArgs&, std::string&) { return true; });
    }
};

TEST_F(BoosterCommandsTest, BoostersStayLockedThroughTheFifthLevelOfAMinigame) {
    StartGame();
    UndoEffectInColumnSort();
    struct Case {
        std::int32_t levelIndex;
        bool locked;
    };
    // The index starts at 0, so index 4 is the fifth level and still locked, while index 5 is the
    // first open one.
    for (const Case c : {Case{0, true}, Case{4, true}, Case{5, false}, Case{12, false}}) {
        Play(G::ColumnSort, c.levelIndex);
        const auto status = Check(G::ColumnSort, UndoStock);
        EXPECT_EQ(status->LockedByLevel, c.locked) << c.levelIndex;
        if (c.locked) {
            EXPECT_EQ(status->ReasonMessage, "") << "a lock gives no text";
        }
    }
    // Tries the booster on the last locked level and then looks at the first open one: had the
    // refused try been recorded, IsFree would be false there.
    Play(G::ColumnSort, 4);
    EXPECT_FALSE(TryUse(G::ColumnSort, UndoStock));
    Play(G::ColumnSort, 5);
    EXPECT_TRUE(Check(G::ColumnSort, UndoStock)->IsFree) << "a locked try did not spend the free use";
}

TEST_F(BoosterCommandsTest, TheFirstUseInEachMinigameIsFreeAndLaterOnesCostOneUnit) {
    StartGame();
    UndoEffectInColumnSort();
    // Effects are registered per game and booster, so table sort needs its own even though the
    // booster is the same.
    Dispatch().RegisterEffect(G::TableSort, B::Booster_Undo.Value(), [](const BoosterGameCommandArgs&, std::string&) { return true; });
    // One unit pays for exactly one use: the first use is free and leaves 1, the second takes it
    // to 0, and the third is refused.
    ASSERT_TRUE(Grant(ResourceCollection(ResourceData(UndoStock, 1))));

    Play(G::ColumnSort);
    ASSERT_TRUE(TryUse(G::ColumnSort, UndoStock));
    EXPECT_EQ(Amount(UndoStock), 1) << "free";
    ASSERT_TRUE(TryUse(G::ColumnSort, UndoStock));
    EXPECT_EQ(Amount(UndoStock), 0) << "paid";
    const auto empty = Check(G::ColumnSort, UndoStock);
    EXPECT_TRUE(empty->HasToBuyBooster);
    EXPECT_EQ(empty->ReasonMessage, "Can't deduct booster: Can't afford. To little Undo");
    // Free and paid uses count alike, so one of each gives 2.
    EXPECT_EQ(Uses(B::Booster_Undo), 2);

    Play(G::TableSort);
    EXPECT_TRUE(TryUse(G::TableSort, UndoStock)) << "free again in another mini-game, with no stock";
    EXPECT_EQ(Amount(UndoStock), 0);
    // The count belongs to the booster and not to the game: switching from column sort to table
    // sort carries on from 2 to 3.
    EXPECT_EQ(Uses(B::Booster_Undo), 3);
    const auto& free = Meta()->BoosterModel.FreeBoosterUsageDict;
    // Free uses are stored under the stock resource's id, while the usage counts go by the booster
    // config's id. Looking up one with the other's id finds nothing.
    EXPECT_TRUE(free.at(G::ColumnSort).contains(SerializableGuid(UndoStock).Value())) << "kept by the resource's id";
    EXPECT_TRUE(free.at(G::TableSort).contains(SerializableGuid(UndoStock).Value()));

    // Usage counts last for a level, but the set of free uses per game survives, or each level
    // would hand out a new free booster.
    Meta()->BoosterModel.ClearLevelUsage();
    EXPECT_EQ(Uses(B::Booster_Undo), 0) << "a level start clears the counts";
    EXPECT_EQ(Meta()->BoosterModel.FreeBoosterUsageDict.size(), 2u) << "but not the free uses";
}

TEST_F(BoosterCommandsTest, AUseReportsTheUsesAndTheStockBeforeIt) {
    StartGame();
    UndoEffectInColumnSort();
    // With 2 units the first use is free and the second is paid. Both events therefore show 2 in
    // stock, and only the usage count moves, from 0 to 1.
    ASSERT_TRUE(Grant(ResourceCollection(ResourceData(UndoStock, 2))));
    Play(G::ColumnSort);
    ASSERT_TRUE(TryUse(G::ColumnSort, UndoStock));
    ASSERT_TRUE(TryUse(G::ColumnSort, UndoStock));
    const auto events = Events("booster:activated");
    ASSERT_EQ(events.size(), 2u);
    // Each use must appear both among the events and among the records, once in each.
    ASSERT_EQ(Records("BoosterActivated").size(), 2u);
    EXPECT_EQ(Records("BoosterActivated")[1]["usage_count_before"], 1);
    EXPECT_EQ(events[0]["source"], "inventory");
    EXPECT_FALSE(events[0].contains("gameplay")) << "no level was started";
    EXPECT_EQ(events[0]["usage_count_before"], 0);
    EXPECT_EQ(events[0]["remaining_inventory"], 2);
    EXPECT_EQ(events[1]["usage_count_before"], 1);
    EXPECT_EQ(events[1]["remaining_inventory"], 2) << "the stock before the second use's payment";
    EXPECT_EQ(events[1]["booster_id"], B::Booster_Undo.ToString());
}

TEST_F(BoosterCommandsTest, ATargetedBoosterAsksForItsTargetBeforeAnythingIsPaidOrCounted) {
    StartGame();
    RegisterEveryGameCommand();
    RecordingGameCommand::Targeted = {"LQSShuffleBoosterCommand"};
    // The id 7 is traced to the end of the test, where the log has to show that this very item
    // reached the game command.
    const auto bottle = std::make_shared<const test::PickableItem>(7);
    RecordingGameCommand::Items = {bottle, std::make_shared<const test::PickableItem>(8)};
    ASSERT_TRUE(Grant(ResourceCollection(ResourceData(ShuffleStock, 3))));
    // Marks the free use as already spent, so the successful use has to pay and the stock shows it
    // by going from 3 to 2.
    Meta()->BoosterModel.FreeBoosterUsageDict[G::LiquidSort].insert(SerializableGuid(ShuffleStock).Value());
    Play(G::LiquidSort);

    const auto first = Check(G::LiquidSort, ShuffleStock);
    EXPECT_TRUE(first->RequiresBoosterParameters);
    EXPECT_EQ(first->ReasonMessage, "Can't apply booster: Can't apply booster: Pick an item");
    // The inner status is reached through the IBoosterStatus interface, which lists the items a
    // player can pick from: the two set up above.
    const auto* targets = dynamic_cast<const IBoosterStatus*>(first->MinigameApplyCommandStatus.get());
    ASSERT_NE(targets, nullptr) << "the game command's own status is handed on";
    EXPECT_EQ(targets->GetGameItemModels().size(), 2u);
    EXPECT_FALSE(TryUse(G::LiquidSort, ShuffleStock));
    EXPECT_EQ(Amount(ShuffleStock), 3);
    EXPECT_EQ(Uses(B::Booster_Shuffle), 0);

    // Holds the same number as the bottle's id but in another type. The type decides, so the
    // command still asks for a target.
    const auto notATarget = std::make_shared<BoosterAdditionalDataOf<int>>(7);
    EXPECT_TRUE(Check(G::LiquidSort, ShuffleStock, notATarget)->RequiresBoosterParameters) << "data of another type is none";

    ASSERT_TRUE(TryUse(G::LiquidSort, ShuffleStock, std::make_shared<test::PickedItem>(bottle)));
    EXPECT_EQ(Amount(ShuffleStock), 2) << "paid once";
    EXPECT_EQ(Uses(B::Booster_Shuffle), 1) << "counted once";
    // A single entry shows that the refused attempts before it never ran the game command.
    ASSERT_EQ(RecordingGameCommand::Log.size(), 1u);
    EXPECT_EQ(RecordingGameCommand::Log[0].Name, "LQSShuffleBoosterCommand");
    EXPECT_EQ(RecordingGameCommand::Log[0].PickedId, 7);
}

TEST_F(BoosterCommandsTest, EachCommandBasedGameGetsItsOwnBoosterCommand) {
    StartGame();
    RegisterEveryGameCommand();
    struct Case {
        G game;
        const char* stock;
        const char* command;
        std::int32_t seconds;
    };
    // One booster can map to a different command in each game; extra time has three. Seconds is 0
    // for commands that carry no time. No game and stock pair occurs twice, so the free use covers
    // each row without granting stock; a repeated pair would have to be paid.
    const std::vector<Case> cases{
        {G::LiquidSort, UndoStock, "LQSUndoCommand", 0},
        {G::LiquidSort, ShuffleStock, "LQSShuffleBoosterCommand", 0},
        {G::ArrowsAway, HintStock, "ARAHintCommand", 0},
        {G::ArrowsAway, RestoreStock, "ARAResetAttemptsCommand", 0},
        {G::ArrowsAway, ExtraTimeStock, "ARAAddExtraTimeCommand", 20},
        {G::CaptureCat, ExtraTimeStock, "AddExtraTimeCommand", 20},
        {G::CaptureCat, TimeFreezeStock, "ZKPTimeFreezeCommand", 15},
        {G::TripleMatch, ExtraTimeStock, "TRMAddExtraTimeBoosterCommand", 20},
        {G::TripleMatch, RestoreStock, "TRMResetTrayItemsCommand", 0},
        {G::TripleMatch, TimeFreezeStock, "TRMTimeFreezeCommand", 15},
        {G::TripleMatch, ShuffleStock, "TRMShuffleBoosterCommand", 0},
    };
    for (const Case& c : cases) {
        // The log is static and would still hold the previous row's command, which would break the
        // size check and the reads at index 0.
        RecordingGameCommand::Log.clear();
        Play(c.game);
        ASSERT_TRUE(TryUse(c.game, c.stock)) << c.command << ": " << RefusalNow(Use(c.game, c.stock));
        ASSERT_EQ(RecordingGameCommand::Log.size(), 1u) << c.command;
        EXPECT_EQ(RecordingGameCommand::Log[0].Name, c.command);
        EXPECT_EQ(RecordingGameCommand::Log[0].Seconds, c.seconds) << c.command;
    }
}

TEST_F(BoosterCommandsTest, ExtraTimeNeedsItsOwnConfigClassAndTimeFreezeADuration) {
    // Both edits come before StartGame, so that the configs are loaded without these fields.
    extraTime.erase("AddedSeconds");
    // Drops the second trait of the time-freeze resource, the one that gives its duration.
    for (auto& [id, fields] : resources)
        if (id == TimeFreezeStock) fields["Traits"].erase(1);
    StartGame();
    RegisterEveryGameCommand();
    Play(G::CaptureCat);
    EXPECT_EQ(RefusalNow(Use(G::CaptureCat, ExtraTimeStock)), "Can't apply booster: Booster_ExtraTime does nothing in CaptureCat")
        << "a plain booster config under the extra-time id maps to nothing";
    EXPECT_EQ(RefusalNow(Use(G::CaptureCat, TimeFreezeStock)), "Can't apply booster: Booster_TimeFreeze does nothing in CaptureCat")
        << "a time freeze without a duration maps to nothing";
    EXPECT_TRUE(Meta()->BoosterModel.FreeBoosterUsageDict.empty());
}

TEST_F(BoosterCommandsTest, ABoosterThatWouldChangeNothingIsRefusedBeforePayment) {
    StartGame();
    RegisterEveryGameCommand();
    // The mapping from undo to this command stays, only the command is gone. That gives "is not
    // available" instead of "does nothing".
    Dispatch().UnregisterGameCommand("LQSUndoCommand");
    Dispatch().RegisterEffect(G::ClosetSort, B::Booster_Undo.Value(), [](const BoosterGameCommandArgs&, std::string& reason) {
        reason = "Nothing to undo";
        return false;
    });
    // With stock at hand a refusal cannot be about payment, and the amounts can be compared
    // afterwards.
    ASSERT_TRUE(Grant(ResourceCollection({ResourceData(HintStock, 2), ResourceData(UndoStock, 2)})));
    struct Case {
        G game;
        const char* stock;
        std::string reason;
    };
    // Four ways to change nothing: no command is mapped, the mapped command is not registered, the
    // game has no effect for the booster, and the effect itself declines. Only the last one passes
    // on a reason from the game, which is why its prefix appears twice.
    const std::vector<Case> cases{
        {G::LiquidSort, HintStock, "Can't apply booster: Booster_Hint does nothing in LiquidSort"},
        {G::LiquidSort, UndoStock, "Can't apply booster: LQSUndoCommand is not available in LiquidSort"},
        {G::ColumnSort, UndoStock, "Can't apply booster: Booster_Undo has no effect in ColumnSort"},
        {G::ClosetSort, UndoStock, "Can't apply booster: Can't apply booster: Nothing to undo"},
    };
    for (const Case& c : cases) {
        Play(c.game);
        EXPECT_EQ(RefusalNow(Use(c.game, c.stock)), c.reason);
        // Tries a real use as well, so the untouched stock, counts and log below cover more than
        // the check.
        EXPECT_FALSE(TryUse(c.game, c.stock));
    }
    EXPECT_EQ(Amount(HintStock), 2);
    EXPECT_EQ(Amount(UndoStock), 2);
    EXPECT_TRUE(Meta()->BoosterModel.FreeBoosterUsageDict.empty()) << "no free use spent";
    EXPECT_TRUE(Meta()->BoosterModel.BoosterUsageDict.empty());
    EXPECT_TRUE(RecordingGameCommand::Log.empty());
}

TEST_F(BoosterCommandsTest, RefusalsOfTheRunningGameAndTheResource) {
    StartGame();
    RegisterEveryGameCommand();
    Play(G::LiquidSort);
    // A resource whose booster config cannot be found and one that is no booster at all get the
    // same refusal, with the asset's name in it.
    EXPECT_EQ(RefusalNow(Use(G::LiquidSort, OrphanStock)), "Invalid booster config on resource " + test::MetaSaveTest::ResourceAssetName(OrphanStock));
    EXPECT_EQ(RefusalNow(Use(G::LiquidSort, Coins)), "Invalid booster config on resource " + test::MetaSaveTest::ResourceAssetName(Coins));

    RecordingGameCommand::Refusal = "Board is busy";
    EXPECT_EQ(RefusalNow(Use(G::LiquidSort, UndoStock)), "Can't apply booster: Can't apply booster: Board is busy");
    // Refusal is static, so it has to be emptied or later game commands would still be refused
    // with it.
    RecordingGameCommand::Refusal.clear();

    StopPlaying();
    // Asks the inner command directly, without the inventory command around it, so the text comes
    // without the extra prefix.
    auto& apply = ApplyBoosterCommandExtensions::GetApplyBoosterCommand(Commands(), B::Booster_Undo,
                                                                        std::shared_ptr<BoosterAdditionalDataBase>());
    EXPECT_EQ(RefusalNow(apply), ApplyBoosterCommand::NoGameRunningMessage);

    Play(G::ColumnSortExt);
    EXPECT_NE(RefusalNow(Use(G::ColumnSortExt, UndoStock)), "") << "no booster handling there: refused, with the error logged";
    EXPECT_EQ(Amount(UndoStock), 0);
    EXPECT_TRUE(Meta()->BoosterModel.FreeBoosterUsageDict.empty());
}

}  // namespace
}  // namespace parlor
