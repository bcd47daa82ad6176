#include "Game/Minigames/ColumnSortExt/MoveRodItemCommand.h"

#include <algorithm>
#include <utility>

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/ColumnSortExt/OpenRodCoverCommand.h"
#include "Game/Minigames/ColumnSortExt/UnveilHiddenRodItemCommand.h"
#include "Game/Minigames/ColumnSortExt/WinColumnSortLevelCommand.h"

namespace parlor::columnsortext {

namespace {

bool Refuse(VTCommand<>::Status& status, const char* reason) {
    status.ReasonMessage = reason;
    return false;
}

}  // namespace

bool MoveRodItemCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_container) return Refuse(status, NoLevelMessage);
    const auto& rods = _container->Rods;
    const int count = static_cast<int>(rods.size());
    if (params.SourceRodIndex < 0 || params.SourceRodIndex >= count) return Refuse(status, SourceOutOfRangeMessage);
    if (params.TargetRodIndex < 0 || params.TargetRodIndex >= count) return Refuse(status, TargetOutOfRangeMessage);
    // A move onto its own rod would swap the run with the slots above it.
    if (params.SourceRodIndex == params.TargetRodIndex) return Refuse(status, SameRodMessage);
    const RodModel& source = rods[static_cast<std::size_t>(params.SourceRodIndex)];
    const RodModel& target = rods[static_cast<std::size_t>(params.TargetRodIndex)];
    if (source.IsCovered()) return Refuse(status, SourceCoveredMessage);
    if (target.IsCovered()) return Refuse(status, TargetCoveredMessage);

    int freeSlots = 0;
    const RodItemConfigReference* targetTopKind = nullptr;
    bool targetUniform = true;
    status.TargetRodStartElementIndex = -1;
    for (int slot = target.Capacity() - 1; slot >= 0; --slot) {
        const RodItemModel& item = target.Items[static_cast<std::size_t>(slot)];
        if (item.IsEmpty()) {
            ++freeSlots;
            status.TargetRodStartElementIndex = slot;
            continue;
        }
        if (item.IsHidden) {
            targetUniform = false;
            continue;
        }
        if (!targetTopKind)
            targetTopKind = &item.Config;
        else if (!targetTopKind->SameKind(item.Config))
            targetUniform = false;
    }
    if (freeSlots == 0) return Refuse(status, NoRoomMessage);

    if (source.Capacity() == 0) return Refuse(status, AlreadyCompletedMessage);
    const RodItemConfigReference* runKind = nullptr;
    int runLength = 0;
    int runStart = -1;
    bool metEmpty = false;
    bool runEnded = false;
    for (int slot = source.Capacity() - 1; slot >= 0 && !runEnded; --slot) {
        const RodItemModel& item = source.Items[static_cast<std::size_t>(slot)];
        if (item.IsEmpty()) {
            if (runKind) {
                runEnded = true;  // a gap below the run; the rod's shape forbids it
            } else {
                metEmpty = true;
            }
            continue;
        }
        if (!runKind) {
            if (item.IsHidden) return Refuse(status, HiddenItemMessage);
            runKind = &item.Config;
        } else if (item.IsHidden || !runKind->SameKind(item.Config)) {
            runEnded = true;
            continue;
        }
        ++runLength;
        runStart = slot;
    }
    if (!runKind) return Refuse(status, SourceEmptyMessage);
    if (!metEmpty && !runEnded) return Refuse(status, AlreadyCompletedMessage);
    status.SourcePossibleRodElementMoveAmount = runLength;
    status.SourceRodStartElementIndex = runStart;

    if (targetTopKind && !targetTopKind->SameKind(*runKind)) return Refuse(status, DifferentTypesMessage);
    status.MoveRodElementAmount = std::min(freeSlots, runLength);
    status.IsTargetRodCompleted = targetUniform && status.MoveRodElementAmount == freeSlots;
    return true;
}

// Children are checked afresh: the move has just changed what their cached answers saw.
void MoveRodItemCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    auto& source = _container->Rods[static_cast<std::size_t>(params.SourceRodIndex)];
    auto& target = _container->Rods[static_cast<std::size_t>(params.TargetRodIndex)];
    // The top of the run moves, keeping its order; the empty slots take its place.
    const int blockStart = status.SourceRodStartElementIndex + status.AmountRemainingAtSource();
    for (int i = 0; i < status.MoveRodElementAmount; ++i)
        std::swap(source.Items[static_cast<std::size_t>(blockStart + i)],
                  target.Items[static_cast<std::size_t>(status.TargetRodStartElementIndex + i)]);
    if (status.IsTargetRodCompleted) target.IsCompleted = true;

    ExecuteIfAllowedNow(UnveilHiddenRodItemCommandExtensions::GetUnveilHiddenRodItemCommand(*_commandService,
                                                                                          params.SourceRodIndex));
    if (status.IsTargetRodCompleted) {
        for (int rod = 0; rod < static_cast<int>(_container->Rods.size()); ++rod)
            if (_container->Rods[static_cast<std::size_t>(rod)].IsCovered())
                ExecuteIfAllowedNow(OpenRodCoverCommandExtensions::GetOpenRodCoverCommand(*_commandService, rod));
    }
    ExecuteIfAllowedNow(WinColumnSortLevelCommandExtensions::GetWinColumnSortLevelCommand(*_commandService));
}

}  // namespace parlor::columnsortext
