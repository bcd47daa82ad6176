/*
 * Shows or hides a dot and its count from the number of entries stored under the badge's id.
 * Refresh does all the drawing; it runs on Prepare, on new parameters and after each add or clear
 * command. The number is read afresh from the provider each time, so the widget keeps no copy that
 * could go stale.
 */
#include "Ui/Components/RedDot/RedDotWidget.h"

#include <memory>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Modules/RedDot/AddRedDotCommand.h"
#include "Game/Modules/RedDot/ClearRedDotCommand.h"
#include "Game/Modules/RedDot/RedDotDataProvider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace parlor {

void RedDotWidget::SetViews(engine::GameObject* dot, engine::Text* countText) {
    _dot = dot;
    _countText = countText;
}

void RedDotWidget::Setup(std::string id, bool showCount) { SetParams(std::make_shared<Param>(Param{std::move(id), showCount})); }

void RedDotWidget::Init(ContextBase& context) {
    _redDotDataProvider = &context.GetService<RedDotDataProvider>();
    // The result is not checked for its id: a change to another badge's entries just redraws the
    // same state here.
    RegisterCommandListener<AddRedDotCommand::Result>([this](const AddRedDotCommand::Result&, const CommandContext&) { Refresh(); });
    RegisterCommandListener<ClearRedDotCommand::Result>([this](const ClearRedDotCommand::Result&, const CommandContext&) { Refresh(); });
}

engine::Task<void> RedDotWidget::Prepare() {
    Refresh();
    return VTWidget::Prepare();
}

std::int32_t RedDotWidget::Count() const {
    const std::shared_ptr<Param>& params = Params();
    if (!params || params->Id.empty() || !_redDotDataProvider) return 0;
    return _redDotDataProvider->RedDotCount(params->Id);
}

bool RedDotWidget::IsShowing() const { return Count() > 0; }

void RedDotWidget::Refresh() {
    const std::int32_t count = Count();
    if (engine::GameObject* dot = _dot.Get()) dot->SetActive(count > 0);
    if (engine::Text* text = _countText.Get()) {
        // The number needs both a positive count and ShowCount: a count of 3 with ShowCount off
        // shows the dot alone.
        const bool showCount = Params() && count > 0 && Params()->ShowCount;
        text->GetGameObject().SetActive(showCount);
        if (showCount) text->SetText(std::to_string(count));
    }
}

}  // namespace parlor
