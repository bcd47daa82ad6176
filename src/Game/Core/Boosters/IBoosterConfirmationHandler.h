#pragma once

#include <memory>

#include "Game/Modules/Booster/IBoosterStatus.h"
#include "engine/async/Task.h"

namespace parlor {

class BoosterAdditionalDataBase;
class BoosterConfig;
class IBoosterHighlightable;
class IHighlightableProvider;
class IVTCommandStatus;

// One targeted booster's target selection in a game. The status is the game's booster command's
// refused status, which lists the eligible items.
class IBoosterConfirmationHandler {
public:
    using ItemSet = IBoosterStatus::GameItemSet;

    virtual ~IBoosterConfirmationHandler() = default;

    virtual const BoosterConfig& Config() const = 0;
    virtual ItemSet GetHighlightableIds(const IVTCommandStatus* status) const = 0;
    virtual bool IsValidSelection(const IBoosterHighlightable* widget, const IVTCommandStatus* status) const = 0;
    // The booster's data for the picked item.
    virtual std::shared_ptr<BoosterAdditionalDataBase> CreateResult(const std::shared_ptr<const IGameItemModel>& item) = 0;
    virtual std::unique_ptr<IHighlightableProvider> CreateHighlightableProvider() = 0;
    virtual engine::Task<void> ConfirmationStarted(std::shared_ptr<const IVTCommandStatus> status) = 0;
    virtual engine::Task<void> ConfirmationEnded() = 0;
};

}  // namespace parlor
