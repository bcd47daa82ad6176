#include "support/BoosterGameFixture.h"

#include "Services/LocatorService/ServiceLocator.h"
#include "Utilities/MainThreadHelper.h"

#include <fstream>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Booster/BoosterDataProvider.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Game/Modules/Booster/BoosterDispatchTable.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CommandService/CommandService.h"

namespace parlor::test {

namespace {

using B = BoosterConfigConstants;

class PlayedLevel final : public AbstractMiniGameLevelData {
public:
    explicit PlayedLevel(MiniGameType game) : AbstractMiniGameLevelData(Guid::NewGuid(), game) {}
};

nlohmann::json StockResource(const SerializableGuid& booster, nlohmann::json extraTraits = nlohmann::json::array()) {
    nlohmann::json traits = {{{"$type", "BoosterResourceTrait"}, {"BoosterConfig", booster.ToString()}}};
    for (const auto& t : extraTraits) traits.push_back(t);
    return {{"Traits", traits}, {"BoosterDescription", "Stock text"}, {"BoosterConfirmationDescription", "Stock confirmation"}};
}

nlohmann::json Offered(std::initializer_list<int> games, const char* stock, int sortOrder) {
    auto buttons = nlohmann::json::array();
    for (int game : games)
        buttons.push_back({{"MiniGameType", game}, {"MaxUsesPerLevel", 0}, {"Description", ""}, {"ConfirmationDescription", ""}});
    return {{"MinigameBoosterButtons", buttons}, {"ResourceConfig", stock}, {"SortOrder", sortOrder}};
}

}  // namespace

bool RecordingGameCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!Refusal.empty()) {
        status.ReasonMessage = Refusal;
        return false;
    }
    if (std::find(Targeted.begin(), Targeted.end(), params.Name) == Targeted.end()) return true;
    const auto picked = std::dynamic_pointer_cast<PickedItem>(params.Data);
    if (picked && std::find(Items.begin(), Items.end(), picked->Data()) != Items.end()) return true;
    status.GameItemModels.insert(Items.begin(), Items.end());
    status.RequiresBoosterParameters = !Items.empty();
    status.ReasonMessage = "Pick an item";
    return false;
}

void RecordingGameCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    const auto picked = std::dynamic_pointer_cast<PickedItem>(params.Data);
    Log.push_back({params.Name, params.Seconds, picked ? picked->Data()->Id : -1});
}

BoosterGameTest::BoosterGameTest() {
    RecordingGameCommand::Log.clear();
    RecordingGameCommand::Targeted.clear();
    RecordingGameCommand::Items.clear();
    RecordingGameCommand::Refusal.clear();
    AddService<BoosterDispatchService>();
    minigames.push_back({"20202020202020202020202020202020", 2, 0, "ClosetSortLevelsSequence"});
    minigames.push_back({"40404040404040404040404040404040", 4, 0, "ColumnSortExtLevelsSequence"});
    minigames.push_back({"70707070707070707070707070707070", 7, 0, "CaptureCatLevelsSequence"});
    minigames.push_back({"80808080808080808080808080808080", 8, 0, "TRMLevelsSequence"});
    resources.emplace_back(UndoStock, StockResource(B::Booster_Undo));
    resources.back().second["BoosterName"] = "Undo";
    resources.emplace_back(ShuffleStock, StockResource(B::Booster_Shuffle));
    resources.emplace_back(ExtraTimeStock, StockResource(B::Booster_ExtraTime));
    resources.emplace_back(TimeFreezeStock, StockResource(B::Booster_TimeFreeze,
                                                          {{{"$type", "DurationResourceTrait"}, {"DurationSeconds", 15}}}));
    resources.emplace_back(HintStock, StockResource(B::Booster_Hint));
    resources.emplace_back(RestoreStock, StockResource(B::Booster_RestoreAttempts));
    resources.emplace_back(OrphanStock, StockResource(SerializableGuid()));
    undo = Offered({0, 1, 5}, UndoStock, 10);
    shuffle = Offered({5, 8}, ShuffleStock, 30);
    extraTime = Offered({6, 7, 8}, ExtraTimeStock, 60);
    extraTime["AddedSeconds"] = 20;
    timeFreeze = Offered({7, 8}, TimeFreezeStock, 70);
    hint = Offered({6, 5}, HintStock, 40);
    restore = Offered({6, 8}, RestoreStock, 80);
}

void BoosterGameTest::StartGame() {
    extraConfigs.push_back({"Booster_Undo", B::Booster_Undo.ToString(), "BoosterConfig", undo});
    extraConfigs.push_back({"Booster_Shuffle", B::Booster_Shuffle.ToString(), "BoosterConfig", shuffle});
    extraConfigs.push_back({"Booster_ExtraTime", B::Booster_ExtraTime.ToString(),
                            extraTime.contains("AddedSeconds") ? "AddExtraTimeBoosterConfig" : "BoosterConfig", extraTime});
    extraConfigs.push_back({"Booster_TimeFreeze", B::Booster_TimeFreeze.ToString(), "BoosterConfig", timeFreeze});
    extraConfigs.push_back({"Booster_Hint", B::Booster_Hint.ToString(), "BoosterConfig", hint});
    extraConfigs.push_back({"Booster_RestoreAttempts", B::Booster_RestoreAttempts.ToString(), "BoosterConfig", restore});
    Start();
    Service<AnalyticsService>().InsertWrapper(0, std::make_unique<RecordingAnalyticsWrapper>(_journal));
    Service<AnalyticsService>().SetAttributionAuthorization(true);
}

void BoosterGameTest::Play(MiniGameType game, std::int32_t levelIndex) {
    auto meta = Meta();
    ASSERT_NE(meta, nullptr);
    auto& progression = meta->LevelProgressionModel;
    progression.CurrentlyPlayingMiniGameType = game;
    auto* sequence = progression.GetMinigameProgression(game);
    ASSERT_NE(sequence, nullptr) << MiniGameTypeName(game);
    sequence->CurrentLevelIndex = levelIndex;
    progression.CurrentlyPlayingSequenceEntry = MinigameLevelEntryData{};
    progression.CurrentlyPlayingSequenceEntry->LevelData = std::make_shared<PlayedLevel>(game);
}

void BoosterGameTest::StopPlaying() { Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry.reset(); }

void BoosterGameTest::RegisterEveryGameCommand() {
    for (const BoosterDispatchTable::Row& row : BoosterDispatchTable::Rows()) {
        const std::string name(row.CommandName);
        Dispatch().RegisterGameCommand(name, [name](CommandService& service, const BoosterGameCommandArgs& args) -> VTCommand<>& {
            return RecordingGameCommandExtensions::GetRecordingGameCommand(service, name, args.AddedSeconds + args.DurationSeconds,
                                                                           args.AdditionalData);
        });
    }
}

BoosterDispatchService& BoosterGameTest::Dispatch() { return Service<BoosterDispatchService>(); }
BoosterDataProvider& BoosterGameTest::Boosters() { return Service<BoosterDataProvider>(); }

std::vector<nlohmann::json> BoosterGameTest::Events(const std::string& name) const { return Reported(name, "fields"); }

std::vector<nlohmann::json> BoosterGameTest::Records(const std::string& name) const { return Reported(name, "record"); }

std::vector<nlohmann::json> BoosterGameTest::Reported(const std::string& name, const char* part) const {
    // The events reach the journal through the main-thread queue, as at the start of a frame.
    MainThreadHelper::Instance().Update();
    std::vector<nlohmann::json> found;
    for (nlohmann::json& event : *_journal) {
        if (event.is_object() && event.value("name", "") == name) found.push_back(part ? event[part] : event);
    }
    return found;
}

}  // namespace parlor::test
