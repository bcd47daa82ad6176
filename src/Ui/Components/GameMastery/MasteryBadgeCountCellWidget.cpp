/*
 * Shows one badge rank with its count text and red dot. Setup packs the values into a parameter
 * object, and Prepare applies them to the views, with the badge image loaded as a prepare task. A
 * change of parameters runs Prepare again through OnParamsChanged.
 */
#include "Ui/Components/GameMastery/MasteryBadgeCountCellWidget.h"

#include <memory>
#include <utility>

#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Ui/Components/RedDot/RedDotWidget.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void MasteryBadgeCountCellWidget::SetViews(engine::Image* badgeIcon, engine::Text* countText, RedDotWidget* redDot) {
    _badgeIcon = badgeIcon;
    _countText = countText;
    _redDot = redDot;
}

void MasteryBadgeCountCellWidget::Setup(VTSpriteReference badgeIcon, std::string countText, std::string redDotId) {
    SetParams(std::make_shared<Param>(Param{std::move(badgeIcon), std::move(countText), std::move(redDotId)}));
}

engine::Task<void> MasteryBadgeCountCellWidget::Prepare() {
    // Without parameters the views are left as they are. A missing text or red dot is skipped on
    // its own, so the other views are still filled.
    if (const std::shared_ptr<Param>& params = Params()) {
        AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(params->BadgeIcon, _badgeIcon));
        if (engine::Text* text = _countText.Get()) text->SetText(params->CountText);
        if (RedDotWidget* redDot = _redDot.Get()) redDot->Setup(params->RedDotId, false);
    }
    return VTWidget::Prepare();
}

}  // namespace parlor
