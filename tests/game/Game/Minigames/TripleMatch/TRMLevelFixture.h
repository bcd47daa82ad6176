#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/TripleMatch/Commands/TRMCollectItemCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMSetupLevelCommand.h"
#include "Game/Minigames/TripleMatch/Extensions/TRMBoosterCommands.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "support/BoosterGameFixture.h"

namespace parlor::triplematch::test {

// Kinds by letter: 'A' is Item1, 'B' Item2 and so on.
inline TRMGameItemType Kind(char letter) { return static_cast<TRMGameItemType>(letter - 'A'); }
inline char Letter(TRMGameItemType kind) { return static_cast<char>('A' + static_cast<int>(kind)); }

// A level of the field's kinds in spawn order ("AABX"), each item at x = its index, and the
// objectives in order ("A6 B3").
inline std::shared_ptr<TRMLevelData> MakeLevel(std::string_view field, std::string_view objectives, int timeLimit = 0) {
    auto level = std::make_shared<TRMLevelData>(Guid::NewGuid());
    level->TimeLimit = timeLimit;
    for (std::size_t i = 0; i < field.size(); ++i)
        level->ItemDtos.push_back({Kind(field[i]), 0, TRMVector3{static_cast<float>(i), 0, 0}});
    std::istringstream goals{std::string(objectives)};
    std::string goal;
    while (goals >> goal) level->ObjectiveDtos.push_back({Kind(goal[0]), std::stoi(goal.substr(1))});
    return level;
}

// Triple match over the meta game with boosters: its config as the singleton, its booster
// commands in the dispatch, and a level playing whose container the set-up built.
class TRMLevelTest : public parlor::test::BoosterGameTest {
protected:
    static constexpr const char* ConfigId = "7e1a0000aa0040008000000000000001";

    void StartTriple() {
        extraConfigs.push_back({"TRMConfig", ConfigId, "TRMConfig", ItemTable(), true});
        StartGame();
        TRMBoosterCommands::Register(Dispatch());
    }
    // A template and an icon for every kind a letter names: the set-up refuses a pile it could
    // not show.
    static nlohmann::json ItemTable() {
        nlohmann::json items = nlohmann::json::array();
        for (int kind = 0; kind < 26; ++kind)
            items.push_back({{"PrefabRef", fmt::format("7e1a0000aa00400080000000000010{:02x}", kind)},
                             {"SpriteRef", {{"uuid", fmt::format("7e1a0000aa00400080000000000020{:02x}", kind)}}},
                             {"ItemType", kind}});
        return {{"GameItems", items}};
    }
    // Ends the level before, then sets this one up as the playing triple-match level.
    std::shared_ptr<TRMModelContainer> SetUpLevel(std::string_view field, std::string_view objectives, int timeLimit = 0) {
        containers->DestroyContainer<TRMModelContainer>();
        Play(MiniGameType::TripleMatch);
        auto level = MakeLevel(field, objectives, timeLimit);
        Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry->LevelData = level;
        TRMSetupLevelCommandExtensions::ExecuteTRMSetupLevelCommand(Commands(), level);
        auto container = Current();
        EXPECT_NE(container, nullptr);
        return container;
    }
    std::shared_ptr<TRMModelContainer> Current() { return containers->GetContainer<TRMModelContainer>(); }

    // A fresh check, whatever was cached.
    template <class TCommand>
    static bool Allows(TCommand& command) {
        std::shared_ptr<const typename TCommand::Status> status;
        return command.CanExecute(status, true);
    }
    // Changes outside commands: every cached check is made again.
    void SetFailed(TRMModelContainer& level, bool failed = true) {
        level.SetIsLevelFailed(failed);
        Commands().InvalidateCommandStatuses();
    }
    void SetSolved(TRMModelContainer& level) {
        level.SetIsLevelSolved(true);
        Commands().InvalidateCommandStatuses();
    }

    // The first item of the kind on the field of `level`.
    static std::shared_ptr<GameItemModel> OnField(const TRMModelContainer& level, char kind) {
        for (const auto& item : level.Items)
            if (item->ItemType == Kind(kind)) return item;
        return nullptr;
    }
    // Collects the first item of the kind on the field; the collect's result.
    TRMCollectItemCommand::Result Collect(const TRMModelContainer& level, char kind) {
        TRMCollectItemCommand::Result seen;
        auto item = OnField(level, kind);
        EXPECT_NE(item, nullptr) << "no " << kind << " on the field";
        if (!item) return seen;
        TRMCollectItemCommandExtensions::ExecuteTRMCollectItemCommand(
            Commands(), item, [&](const TRMCollectItemCommand::Result& result, const CommandContext&) { seen = result; });
        return seen;
    }
    void CollectAll(const TRMModelContainer& level, std::string_view kinds) {
        for (const char kind : kinds) Collect(level, kind);
    }

    // "AA B": the tray's lists in their order.
    static std::string Tray(const TRMModelContainer& level) {
        std::string text;
        for (const auto& [kind, items] : level.ItemsInTray) text += (text.empty() ? "" : " ") + std::string(items.size(), Letter(kind));
        return text;
    }
    // "A4 B2": the open objectives.
    static std::string Goals(const TRMModelContainer& level) {
        std::string text;
        for (const auto& objective : level.Objectives)
            text += (text.empty() ? "" : " ") + std::string(1, Letter(objective->ItemType)) + std::to_string(objective->Count);
        return text;
    }
    static std::string Field(const TRMModelContainer& level) {
        std::string text;
        for (const auto& item : level.Items) text += Letter(item->ItemType);
        return text;
    }
};

}  // namespace parlor::triplematch::test
