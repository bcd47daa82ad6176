#include "Game/Minigames/ArrowsAway/Views/ARABoardView.h"

#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "Game/Minigames/ArrowsAway/Views/ARACameraWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"

namespace parlor::arrowsaway {

void ARABoardView::Init(ContextBase& context) {
    auto* container = context.TryGetService<ARAModelContainer>();
    ARACameraWidget* camera = _cameraWidget.Get();
    ARALinesWidget* lines = _linesWidget.Get();
    if (!container || !container->Grid || !container->Config || !camera || !lines) {
        ELog::LogError("[ARABoardView] no level or no board widgets to show it with");
        return;
    }
    float top = GameMenuScreen::TopOffset, bottom = GameMenuScreen::BottomOffset;
    if (auto* menu = context.TryGetService<GameMenuScreenPresenter>()) menu->GetOffsets(top, bottom);
    const ARAConfig& config = *container->Config;
    camera->Setup(config.CameraConfig(), config.CameraViewConfig(), static_cast<float>(container->Grid->Width),
                  static_cast<float>(container->Grid->Height), top, bottom);
    lines->Setup(container->Grid, &config, camera);
}

engine::Task<void> ARABoardView::WaitForShowAnimation() {
    engine::Ref<ARACameraWidget> camera = _cameraWidget;
    engine::Ref<ARALinesWidget> lines = _linesWidget;
    std::vector<engine::Task<void>> opening;
    if (camera) opening.push_back(camera->AnimateZoomOut().AwaitCompletion());
    if (lines) opening.push_back(lines->AnimateGameShow());
    co_await engine::WhenAll(std::move(opening));
}

}  // namespace parlor::arrowsaway
