#include "Game/Minigames/TripleMatch/Tutorial/TRMTutorialWidget.h"

#include <memory>

namespace parlor::triplematch {

void TRMTutorialWidget::Setup(const VTModelContainer* model, IGameTutorialWidget* gameTutorialWidget) {
    auto params = std::make_shared<TRMTutorialWidgetParam>();
    params->Model = model;
    params->GameTutorialWidget = gameTutorialWidget;
    SetParams(std::move(params));
}

}  // namespace parlor::triplematch
