#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Booster/BoosterAdditionalDataBase.h"
#include "Game/Modules/Booster/IBoosterStatus.h"
#include "Game/Modules/Booster/IGameItemModel.h"
#include "support/MetaGameFixture.h"
#include "support/TempAssetFolder.h"
#include "support/RecordingAnalyticsWrapper.h"

namespace parlor {
class BoosterDispatchService;
class BoosterDataProvider;
}  // namespace parlor

namespace parlor::test {

// A level item a recording game command can target.
struct PickableItem : IGameItemModel {
    explicit PickableItem(int id) : Id(id) {}
    int Id;
};
using PickedItem = BoosterAdditionalDataOf<std::shared_ptr<const PickableItem>>;

struct RecordingGameCommandParams {
    std::string Name;
    std::int32_t Seconds = 0;
    std::shared_ptr<BoosterAdditionalDataBase> Data;
    PARLOR_COMMAND_PARAMS(RecordingGameCommandParams, Name, Seconds, Data)
};
struct RecordingGameCommandStatus : VTCommand<>::Status, BoosterStatusFields {};

// Stands for a game's booster command: records each execution. A targeted one refuses without a
// picked item of its own, listing its items; `Refusal` makes any check refuse.
class RecordingGameCommand final : public VTCommand<RecordingGameCommandParams, RecordingGameCommandStatus> {
public:
    struct Execution {
        std::string Name;
        std::int32_t Seconds;
        int PickedId;
    };
    static inline std::vector<Execution> Log;
    static inline std::vector<std::string> Targeted;
    static inline std::vector<std::shared_ptr<const PickableItem>> Items;
    static inline std::string Refusal;

    using VTCommand::VTCommand;
    void UpdateContainers() override {}

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(RecordingGameCommand)

// The meta game with boosters: the well-known booster configs Undo, Shuffle, ExtraTime (20 s),
// TimeFreeze, Hint and RestoreAttempts, each with a stock resource of its own (TimeFreeze's with
// a 15 s duration); mini-games TableSort, LiquidSort, ColumnSort, ArrowsAway, CaptureCat and
// TripleMatch; analytics written to a folder of the test.
class BoosterGameTest : public MetaGameTest {
public:
    static constexpr const char* UndoStock = "a0000000000000000000000000000001";
    static constexpr const char* ShuffleStock = "a0000000000000000000000000000002";
    static constexpr const char* ExtraTimeStock = "a0000000000000000000000000000003";
    static constexpr const char* TimeFreezeStock = "a0000000000000000000000000000004";
    static constexpr const char* HintStock = "a0000000000000000000000000000005";
    static constexpr const char* RestoreStock = "a0000000000000000000000000000006";
    // A booster resource whose trait names no booster config.
    static constexpr const char* OrphanStock = "a0000000000000000000000000000007";

    BoosterGameTest();

    // Start() plus the analytics folder.
    void StartGame();
    // A level of that game is playing, at that index of its progression.
    void Play(MiniGameType game, std::int32_t levelIndex = 5);
    void StopPlaying();
    // Registers a recording command under every command name of the dispatch table.
    void RegisterEveryGameCommand();

    BoosterDispatchService& Dispatch();
    BoosterDataProvider& Boosters();
    // The analytics events of that name written so far, oldest first.
    std::vector<nlohmann::json> Events(const std::string& name) const;
    // The typed records of that name.
    std::vector<nlohmann::json> Records(const std::string& name) const;
    // The whole journal lines of that name (a typed record with its metadata, say).
    std::vector<nlohmann::json> Lines(const std::string& name) const { return Reported(name, nullptr); }

    // Booster config JSON by well-known name, adjustable before StartGame().
    nlohmann::json undo, shuffle, extraTime, timeFreeze, hint, restore;

private:
    std::vector<nlohmann::json> Reported(const std::string& name, const char* part) const;

    // What the reports would leave in the providers' queues.
    std::shared_ptr<RecordingAnalyticsWrapper::Lines> _journal = std::make_shared<RecordingAnalyticsWrapper::Lines>();
};

}  // namespace parlor::test
