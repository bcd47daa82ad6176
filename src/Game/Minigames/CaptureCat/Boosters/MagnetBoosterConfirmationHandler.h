#pragma once

#include <memory>

#include "Game/Core/Boosters/BoosterConfirmationHandlerBase.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetBoosterCommand.h"
#include "engine/core/Ref.h"

namespace parlor::capturecat {

class CtcBoardLayoutWidget;

// The magnet's pick of a block: the picked block becomes the magnet's target.
class MagnetBoosterConfirmationHandler final : public BoosterConfirmationHandlerBase<ZKPMagnetBoosterCommand::Status> {
public:
    MagnetBoosterConfirmationHandler(const BoosterConfig& config, CtcBoardLayoutWidget* layoutWidget, GameMenuScreenPresenter* menuPresenter,
                                     CameraManager* cameraManager);

    std::shared_ptr<BoosterAdditionalDataBase> CreateResult(const std::shared_ptr<const IGameItemModel>& item) override;
    std::unique_ptr<IHighlightableProvider> CreateHighlightableProvider() override;

private:
    engine::Ref<CtcBoardLayoutWidget> _layoutWidget;
};

}  // namespace parlor::capturecat
