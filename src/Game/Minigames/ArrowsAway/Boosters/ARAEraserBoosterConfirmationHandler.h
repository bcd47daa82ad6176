#pragma once

#include <memory>

#include "Game/Core/Boosters/BoosterConfirmationHandlerBase.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAEraserBoosterCommand.h"
#include "engine/core/Ref.h"

namespace parlor::arrowsaway {

class ARAGameWidget;

// The eraser's pick of an arrow: every arrow left is a candidate, found on screen through the
// board's lines widget, and the picked one becomes the eraser's target.
class ARAEraserBoosterConfirmationHandler final : public BoosterConfirmationHandlerBase<ARAEraserBoosterCommandStatus> {
public:
    ARAEraserBoosterConfirmationHandler(const BoosterConfig& config, ARAGameWidget* gameWidget, GameMenuScreenPresenter* menuPresenter,
                                        CameraManager* cameraManager);

    // None for an item that is not an arrow.
    std::shared_ptr<BoosterAdditionalDataBase> CreateResult(const std::shared_ptr<const IGameItemModel>& item) override;
    std::unique_ptr<IHighlightableProvider> CreateHighlightableProvider() override;
    // The board is dimmed under the highlighted candidates while the pick lasts.
    engine::Task<void> ConfirmationStarted(std::shared_ptr<const IVTCommandStatus> status) override;
    engine::Task<void> ConfirmationEnded() override;

private:
    engine::Ref<ARAGameWidget> _gameWidget;
};

}  // namespace parlor::arrowsaway
