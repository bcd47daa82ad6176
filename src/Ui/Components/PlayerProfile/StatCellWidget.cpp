/*
 * Copies the three strings given to Setup into an icon and two texts, each view being optional on
 * its own.
 */
#include "Ui/Components/PlayerProfile/StatCellWidget.h"

#include <memory>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void StatCellWidget::SetViews(engine::Image* icon, engine::Text* label, engine::Text* value) {
    _icon = icon;
    _label = label;
    _value = value;
}

void StatCellWidget::Setup(std::string icon, std::string label, std::string value) {
    SetParams(std::make_shared<Param>(Param{std::move(icon), std::move(label), std::move(value)}));
}

engine::Task<void> StatCellWidget::Prepare() {
    // This also runs on a parameter change, through OnParamsChanged. With null parameters the
    // views keep what they already show.
    if (const std::shared_ptr<Param>& params = Params()) {
        if (engine::Image* icon = _icon.Get()) icon->SetSprite(params->Icon);
        if (engine::Text* label = _label.Get()) label->SetText(params->Label);
        if (engine::Text* value = _value.Get()) value->SetText(params->Value);
    }
    return VTWidget::Prepare();
}

}  // namespace parlor
