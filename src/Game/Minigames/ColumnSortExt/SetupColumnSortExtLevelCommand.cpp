/*
 * Checks a level record and turns it into the rod models of a new container. BuildRods does the
 * conversion and runs twice: the check throws its rods away after looking up their configs, and
 * the execution builds them again for the container. Both runs have to agree, so the conversion
 * must stay repeatable for the same record. Init has to come before the check for the config
 * lookup to take place.
 */
#include "Game/Minigames/ColumnSortExt/SetupColumnSortExtLevelCommand.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include <fmt/format.h>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtItemKinds.h"
#include "Game/Minigames/ColumnSortExt/RodItemConfig.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor::columnsortext {

namespace {

using columnsort::RodDataModel;
using columnsort::RodElement;
using columnsort::RodElementType;
using columnsort::RodType;

bool Fail(std::string& reason, std::string text) {
    reason = std::move(text);
    return false;
}

// An empty slot never matches: SameKind needs the first slot's config to be set and both ids to be
// equal. One gap or one hidden piece is enough to make the rod not full.
bool IsFullOfOneKind(const RodModel& rod) {
    return !rod.Items.empty() && std::ranges::all_of(rod.Items, [&](const RodItemModel& item) {
        return !item.IsHidden && rod.Items.front().Config.SameKind(item.Config);
    });
}

}  // namespace

void SetupColumnSortExtLevelCommand::Init(ContextBase& context) {
    ColumnSortExtCommand::Init(context);
    _configService = context.TryGetService<ConfigService>();
}

bool SetupColumnSortExtLevelCommand::BuildRods(const columnsort::ColumnSortLevelData& level, std::vector<RodModel>& rods,
                                               std::string& reason) {
    rods.clear();
    // Frozen rods are refused before the board is created, since RodModel has no state to
    // represent them.
    for (std::size_t r = 0; r < level.Rods.size(); ++r)
        if (level.Rods[r].Type == RodType::Frozen)
            return Fail(reason, fmt::format("Rod {} is frozen; the extended column sort has no frozen rods", r));
    // Declared outside the try so that the rods can be read after it; a throw from the creation
    // becomes the refusal reason.
    std::optional<columnsort::ColumnSortLevelModel> board;
    try {
        board = columnsort::ColumnSortLevelModel::CreateForLevel(level, true);
    } catch (const std::exception& error) {
        return Fail(reason, error.what());
    }
    for (const RodDataModel& source : board->Rods()) {
        RodModel& rod = rods.emplace_back();
        // Resizing first makes every slot empty, then the pieces fill them from slot 0 up. With
        // capacity 4 and 2 pieces, slots 2 and 3 keep no kind. The source must not hold more
        // pieces than its capacity.
        rod.Items.resize(static_cast<std::size_t>(source.Capacity()));
        std::size_t slot = 0;
        for (const RodElement& piece : source.Items())
            rod.Items[slot++] = RodItemModel(ColumnSortExtItemKinds::KindOf(piece.ItemData), piece.ElementType == RodElementType::HiddenItem);
        if (source.Type() == RodType::Covered) rod.CoverModel = RodCoverModel(ColumnSortExtItemKinds::KindOf(source.CoverData()));
        rod.IsCompleted = IsFullOfOneKind(rod);
    }
    if (rods.empty()) return Fail(reason, "The level has no rods.");
    return true;
}

bool SetupColumnSortExtLevelCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!params.LevelData) {
        status.ReasonMessage = NoLevelDataMessage;
        return false;
    }
    std::vector<RodModel> rods;
    if (!BuildRods(*params.LevelData, rods, status.ReasonMessage)) return false;
    // A piece without its kind's config would be drawn as nothing.
    if (_configService)
        for (const RodModel& rod : rods) {
            std::vector<const RodItemConfigReference*> kinds;
            for (const RodItemModel& item : rod.Items)
                if (!item.IsEmpty()) kinds.push_back(&item.Config);
            // The cover's kind is looked up too, although no piece of that kind need be on this
            // rod.
            if (rod.CoverModel) kinds.push_back(&rod.CoverModel->UnlockItemConfig);
            for (const RodItemConfigReference* kind : kinds)
                if (!kind->Get(_configService)) {
                    status.ReasonMessage = fmt::format("No rod item config {}", kind->Uuid().ToString());
                    return false;
                }
        }
    return true;
}

void SetupColumnSortExtLevelCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    ColumnSortExtLevelConfig config;
    config.LayoutId = params.LevelData->LayoutId;
    std::string reason;
    BuildRods(*params.LevelData, config.Rods, reason);  // the check built the same rods
    // A level left behind by a start that did not end it is replaced, never a reason to fail.
    DestroyContainer(typeid(ColumnSortExtModelContainer));
    CreateContainer(std::make_shared<ColumnSortExtModelContainer>(std::move(config), params.LevelData));
}

}  // namespace parlor::columnsortext
