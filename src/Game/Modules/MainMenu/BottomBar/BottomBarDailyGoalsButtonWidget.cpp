/*
 * Opens the tab and picks its image from one question, whether the player takes part in the event.
 * The image is refreshed on show and after either of two command results, while a tap asks the
 * provider directly.
 */
#include "Game/Modules/MainMenu/BottomBar/BottomBarDailyGoalsButtonWidget.h"

#include <optional>

#include "Game/Modules/DailyGoalsEvent/ApplyDailyGoalsProgressCommand.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/StartDailyGoalsEventCommand.h"
#include "engine/ui/Image.h"

namespace parlor {

void BottomBarDailyGoalsButtonWidget::Init(ContextBase& context) {
    BottomBarPageButtonWidget::Init(context);
    // May be null; IsParticipating then answers false and the tab stays locked.
    _dgeDataProvider = context.TryGetService<DGEDataProvider>();
    RegisterCommandListener<StartDailyGoalsEventCommand::Result>(
        [this](const StartDailyGoalsEventCommand::Result&, const CommandContext&) { RefreshTabImage(); });
    RegisterCommandListener<ApplyDailyGoalsProgressCommand::Result>(
        [this](const ApplyDailyGoalsProgressCommand::Result&, const CommandContext&) { RefreshTabImage(); });
}

void BottomBarDailyGoalsButtonWidget::OnShow() {
    BottomBarPageButtonWidget::OnShow();
    RefreshTabImage();
}

bool BottomBarDailyGoalsButtonWidget::IsParticipating() const {
    return _dgeDataProvider && _dgeDataProvider->IsParticipating();
}

bool BottomBarDailyGoalsButtonWidget::IsUnlocked() {
    // Asking has a visible effect, since each refusal floats a note; use IsParticipating for a
    // silent test.
    if (IsParticipating()) return true;
    FloatNote(AvailableSoonText);
    return false;
}

void BottomBarDailyGoalsButtonWidget::RefreshTabImage() {
    engine::Image* image = _tabImageViews.TabImage.Get();
    // Without an image only the picture is skipped; locking still works.
    if (!image) return;
    image->SetSprite(IsParticipating() ? _tabImageViews.TabEventRunningSprite : _tabImageViews.TabLockSprite);
}

}  // namespace parlor
