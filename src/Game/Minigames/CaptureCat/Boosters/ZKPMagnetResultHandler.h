#pragma once

#include <memory>

#include "Game/Core/Results/CommandResultHandlerBase.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetBoosterCommand.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace parlor {
class BoosterConfig;
class ContextBase;
class GameMenuScreenPresenter;
}  // namespace parlor

namespace parlor::capturecat {

class CaptureCatModelContainer;
class CtcBlockWidget;
class CtcBoardLayoutWidget;

// After the magnet's command: under the HUD's magnet effect the taken cats fly into the picked
// block one after another, the ones from boxes out of their boxes, and a block the magnet filled
// up leaves the board. The HUD's booster is finished on every path, also when the block goes
// during a wait, so its booster lock is always given back.
class ZKPMagnetResultHandler final : public CommandResultHandlerBase<ZKPMagnetBoosterCommand::Result> {
public:
    static constexpr const char* Name = "ZKPMagnetResultHandler";
    static constexpr double CatIntervalSeconds = 10.0 / 60.0;
    static constexpr double HideDelaySeconds = 25.0 / 60.0;

    // `scene` is the context the HUD presenter lives in: the presenter is only called while it does.
    ZKPMagnetResultHandler(CtcBoardLayoutWidget* boardWidget, std::shared_ptr<CaptureCatModelContainer> modelContainer,
                           GameMenuScreenPresenter* menuPresenter, ContextBase* scene, const BoosterConfig* magnet);

protected:
    void HandleInternal(const ZKPMagnetBoosterCommand::Result& result, const CommandContext& context) override;

private:
    struct Run;
    static engine::Task<void> HandleAsync(std::shared_ptr<Run> run);
    static void SendCat(Run& run, const ZKPMagnetCapturedCatData& entry);

    engine::Ref<CtcBoardLayoutWidget> _boardWidget;
    std::shared_ptr<CaptureCatModelContainer> _modelContainer;
    GameMenuScreenPresenter* _menuPresenter = nullptr;
    engine::Ref<ContextBase> _scene;
    const BoosterConfig* _magnet = nullptr;
};

}  // namespace parlor::capturecat
