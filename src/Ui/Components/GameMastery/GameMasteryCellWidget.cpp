/*
 * Shows one game's mastery from a parameter object that Setup builds. Prepare does the filling: it
 * queues the two image loads as prepare tasks and sets the text and red dot directly.
 * OnParamsChanged also runs Prepare, so replaced parameters reach the same views.
 */
#include "Ui/Components/GameMastery/GameMasteryCellWidget.h"

#include <memory>
#include <utility>

#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Ui/Components/RedDot/RedDotWidget.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void GameMasteryCellWidget::SetViews(engine::Image* gameIcon, engine::Image* badgeIcon, engine::Text* levelText, RedDotWidget* redDot) {
    _gameIcon = gameIcon;
    _badgeIcon = badgeIcon;
    _levelText = levelText;
    _redDot = redDot;
}

void GameMasteryCellWidget::Setup(VTSpriteReference gameIcon, VTSpriteReference badgeIcon, std::string levelText, std::string redDotId) {
    // Param is filled by position, and its two sprites and two strings share types, so swapping a
    // pair would still compile.
    SetParams(std::make_shared<Param>(Param{std::move(gameIcon), std::move(badgeIcon), std::move(levelText), std::move(redDotId)}));
}

engine::Task<void> GameMasteryCellWidget::Prepare() {
    // Before Setup has run there are no parameters, and only the base class's Prepare takes
    // effect.
    if (const std::shared_ptr<Param>& params = Params()) {
        AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(params->GameIcon, _gameIcon));
        AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(params->BadgeIcon, _badgeIcon));
        if (engine::Text* text = _levelText.Get()) text->SetText(params->LevelText);
        if (RedDotWidget* redDot = _redDot.Get()) redDot->Setup(params->RedDotId, false);
    }
    return VTWidget::Prepare();
}

}  // namespace parlor
