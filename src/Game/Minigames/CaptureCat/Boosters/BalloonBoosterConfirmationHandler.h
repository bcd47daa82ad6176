#pragma once

#include <memory>
#include <vector>

#include "Game/Core/Boosters/BoosterConfirmationHandlerBase.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPBalloonBoosterCommand.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor::capturecat {

class CaptureCatGameWidget;

// The balloon's pick of a cat: while it runs the blocks take no touches and every cat on the
// board, and the front cat of every box, answers a tap.
class BalloonBoosterConfirmationHandler final : public BoosterConfirmationHandlerBase<ZKPBalloonBoosterCommand::Status> {
public:
    BalloonBoosterConfirmationHandler(const BoosterConfig& config, CaptureCatGameWidget* gameWidget, GameMenuScreenPresenter* menuPresenter,
                                      CameraManager* cameraManager);

    std::shared_ptr<BoosterAdditionalDataBase> CreateResult(const std::shared_ptr<const IGameItemModel>& item) override;
    std::unique_ptr<IHighlightableProvider> CreateHighlightableProvider() override;
    engine::Task<void> ConfirmationStarted(std::shared_ptr<const IVTCommandStatus> status) override;
    engine::Task<void> ConfirmationEnded() override;

private:
    void SetBoardTouches(bool pickRunning);

    engine::Ref<CaptureCatGameWidget> _gameWidget;
    std::vector<engine::Connection> _catConnections;
};

}  // namespace parlor::capturecat
