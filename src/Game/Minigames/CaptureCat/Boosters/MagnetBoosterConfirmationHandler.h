#pragma once

#include <memory>

#include "Game/Core/Boosters/BoosterConfirmationHandlerBase.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetBoosterCommand.h"
#include "engine/core/Ref.h"

namespace parlor::capturecat {

class CaptureCatGameWidget;
class CtcBoardLayoutWidget;

// The magnet's pick of a block: the picked block becomes the magnet's target.
class MagnetBoosterConfirmationHandler final : public BoosterConfirmationHandlerBase<ZKPMagnetBoosterCommand::Status> {
public:
    // With a game widget, the pick frames the board below the HUD's bubble (`FrameBoardForPick`).
    MagnetBoosterConfirmationHandler(const BoosterConfig& config, CtcBoardLayoutWidget* layoutWidget, GameMenuScreenPresenter* menuPresenter,
                                     CameraManager* cameraManager, CaptureCatGameWidget* gameWidget = nullptr);

    std::shared_ptr<BoosterAdditionalDataBase> CreateResult(const std::shared_ptr<const IGameItemModel>& item) override;
    std::unique_ptr<IHighlightableProvider> CreateHighlightableProvider() override;
    engine::Task<void> ConfirmationStarted(std::shared_ptr<const IVTCommandStatus> status) override;
    engine::Task<void> ConfirmationEnded() override;

private:
    engine::Ref<CtcBoardLayoutWidget> _layoutWidget;
    engine::Ref<CaptureCatGameWidget> _gameWidget;
};

}  // namespace parlor::capturecat
