#pragma once

#include <memory>

#include "Game/Core/Boosters/BoosterConfirmationHandlerBase.h"
#include "Game/Minigames/LiquidSort/Commands/LQSShuffleBoosterCommand.h"
#include "engine/core/Ref.h"

namespace parlor::liquidsort {

class LiquidSortGameWidget;

// The shuffle booster's pick of a bottle: the wait starts with the board's selection cleared, and
// the picked bottle becomes the shuffle's target.
class ShuffleBoosterConfirmationHandler final : public BoosterConfirmationHandlerBase<LQSShuffleBoosterCommandStatus> {
public:
    ShuffleBoosterConfirmationHandler(const BoosterConfig& config, LiquidSortGameWidget* gameWidget, GameMenuScreenPresenter* menuPresenter,
                                      CameraManager* cameraManager);

    std::shared_ptr<BoosterAdditionalDataBase> CreateResult(const std::shared_ptr<const IGameItemModel>& item) override;
    std::unique_ptr<IHighlightableProvider> CreateHighlightableProvider() override;
    engine::Task<void> ConfirmationStarted(std::shared_ptr<const IVTCommandStatus> status) override;

private:
    engine::Ref<LiquidSortGameWidget> _gameWidget;
};

}  // namespace parlor::liquidsort
