#include "Ui/Components/Inventory/LivesStateWidget.h"

#include <chrono>
#include <optional>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/DurationResourceTrait.h"
#include "Game/Modules/Inventory/ResourceAmount.h"
#include "Game/Modules/Inventory/ResourceCategoryConfigConstants.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "Game/Modules/Lives/AddEndlessLivesTimeCommand.h"
#include "Game/Modules/Lives/AddMinigameLifeCommand.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/Lives/RefillLivesCommand.h"
#include "Services/TimerService/ITimerService.h"
#include "Services/TimerService/TimerHandle.h"
#include "Ui/Components/UiButton.h"
#include "Utilities/TimeSpanExtensions.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

int NextInstanceId() {
    static int next = 0;
    return ++next;
}

template <class TCommand>
std::pair<std::type_index, CommandService::ListenerId> Listen(CommandService& commands, std::function<void()> onExecuted) {
    return {typeid(TCommand), VTCommandExtensions<TCommand>::Register(
                                  commands, [onExecuted = std::move(onExecuted)](const typename TCommand::Result&,
                                                                                 const CommandContext&) { onExecuted(); })};
}

}  // namespace

LivesStateWidget::LivesStateWidget() : _instanceId(NextInstanceId()) {}

void LivesStateWidget::SetViews(engine::Text* livesText, engine::Text* livesTimerText, engine::Transform* attractorTarget,
                                engine::Image* heartImage, UiButton* livesButton, engine::GameObject* plusIcon) {
    _livesText = livesText;
    _livesTimerText = livesTimerText;
    _attractorTarget = attractorTarget;
    _heartSpriteImage = heartImage;
    _livesButton = livesButton;
    _plusIcon = plusIcon;
}

void LivesStateWidget::SetHeartSprites(std::string normalHeart, std::string infiniteLivesHeart) {
    _normalHeart = std::move(normalHeart);
    _infiniteLivesHeart = std::move(infiniteLivesHeart);
}

void LivesStateWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

std::string LivesStateWidget::TimerId() const { return GetGameObject().Name() + std::to_string(_instanceId) + "_livesTimer"; }

void LivesStateWidget::Init(ContextBase& context) {
    _livesDataProvider = &context.GetService<LivesDataProvider>();
    _timerService = &context.GetService<ITimerService>();
    _commandService = &context.GetService<CommandService>();
    StartLivesTimer();
    // Each command class has its own listener: their results alone do not tell them apart.
    // A widget destroyed before it ever woke gets no destroy call: the listeners check it is there.
    auto changed = [self = engine::Ref<LivesStateWidget>(this)] {
        if (LivesStateWidget* widget = self.Get()) widget->OnLivesChanged();
    };
    CommandService& commands = *_commandService.Get();
    _livesListeners = {Listen<AddEndlessLivesTimeCommand>(commands, changed), Listen<RefillLivesCommand>(commands, changed),
                       Listen<ConsumeMinigameLifeCommand>(commands, changed), Listen<AddMinigameLifeCommand>(commands, changed)};
    RefreshView();
}

void LivesStateWidget::Dispose() {
    VTWidget::Dispose();
    Release();
}

void LivesStateWidget::Release() {
    StopLivesTimer();
    if (CommandService* commands = _commandService.Get())
        for (const auto& [type, listener] : _livesListeners) commands->UnregisterCommand(type, listener);
    _livesListeners.clear();
}

void LivesStateWidget::OnViewDestroyed() {
    VTWidget::OnViewDestroyed();
    Release();
}

void LivesStateWidget::OnLivesChanged() {
    RefreshView();
    StartLivesTimer();
}

void LivesStateWidget::ClaimLivesState(const ResourceData& resourceData) { Hold(resourceData, 1); }
void LivesStateWidget::RestoreLivesState(const ResourceData& resourceData) { Hold(resourceData, -1); }

void LivesStateWidget::ResetLivesState() {
    _claimedInfiniteLivesSeconds = 0;
    _claimedLives = 0;
    RefreshView();
}

void LivesStateWidget::Hold(const ResourceData& resourceData, std::int32_t sign) {
    const ResourceConfig* config = resourceData.Config.Get();
    const DurationResourceTrait* duration = config ? config->GetTrait<DurationResourceTrait>() : nullptr;
    if (config && duration && config->IsInCategory(ResourceCategoryConfigConstants::MinigameEndlessLife))
        // The grant adds the duration once per unit, saturating as it does.
        _claimedInfiniteLivesSeconds += sign * std::int64_t{ResourceAmount::Multiply(duration->DurationSeconds, resourceData.Amount)};
    else if (resourceData.ResourceId() == ResourceConfigConstants::MinigameLife)
        _claimedLives += sign * resourceData.Amount;
    RefreshView();
}

bool LivesStateWidget::ShowsInfiniteLives() const {
    if (!_livesDataProvider || !_livesDataProvider->IsInfiniteLivesModeActive()) return false;
    const std::optional<LivesDataProvider::Span> left = _livesDataProvider->GetTimeUntilInfiniteLivesEnd();
    return !left || *left - std::chrono::seconds(_claimedInfiniteLivesSeconds) > LivesDataProvider::Span::zero();
}

void LivesStateWidget::RefreshView() {
    if (!_livesDataProvider) return;
    const bool infinite = ShowsInfiniteLives();
    const std::int32_t shown = _livesDataProvider->GetCurrentLives() - _claimedLives;
    // Short of coins the "+" still opens the lives pop-up, whose refill leads to the shop.
    const bool canRefill = !_livesDataProvider->AreLivesFull() && !_livesDataProvider->IsInfiniteLivesModeActive();
    if (UiButton* button = _livesButton.Get()) button->SetDisabled(!canRefill);
    if (engine::GameObject* plus = _plusIcon.Get()) plus->SetActive(canRefill);
    if (engine::Image* heart = _heartSpriteImage.Get()) heart->SetSprite(infinite ? _infiniteLivesHeart : _normalHeart);
    if (engine::Text* text = _livesText.Get()) text->SetText(infinite ? std::string() : std::to_string(shown));
    RefreshTimerValues();
}

void LivesStateWidget::RefreshTimerValues() {
    engine::Text* line = _livesTimerText.Get();
    if (!line || !_livesDataProvider) return;
    std::string text;
    if (ShowsInfiniteLives()) {
        if (auto left = _livesDataProvider->GetTimeUntilInfiniteLivesEnd())
            text = TimeSpanExtensions::ToStringNormal(*left - std::chrono::seconds(_claimedInfiniteLivesSeconds), true);
    } else if (_livesDataProvider->GetCurrentLives() < _livesDataProvider->GetMaxLives()) {
        if (auto next = _livesDataProvider->GetTimeUntilNextLife()) text = TimeSpanExtensions::ToStringNormal(*next, true);
    } else {
        text = FullText;
    }
    line->SetText(std::move(text));
}

void LivesStateWidget::StopLivesTimer() {
    // The handle does nothing once its service is gone.
    if (_livesTimer) _livesTimer->Stop();
    _livesTimer.reset();
}

void LivesStateWidget::StartLivesTimer() {
    StopLivesTimer();
    if (!_livesDataProvider || !_timerService) return;
    const std::optional<LivesDataProvider::Span> remaining = ShowsInfiniteLives()
                                                                 ? _livesDataProvider->GetTimeUntilInfiniteLivesEnd()
                                                                 : _livesDataProvider->GetTimeUntilNextLife();
    if (!remaining || *remaining <= LivesDataProvider::Span::zero()) return;
    // The service may call back after the widget is gone: each call checks it is still there.
    engine::Ref<LivesStateWidget> self(this);
    _livesTimer = _timerService->StartTimer(
        TimerId(), *remaining,
        [self] {
            if (LivesStateWidget* widget = self.Get()) {
                widget->StartLivesTimer();
                widget->RefreshView();
            }
        },
        [self](ITimerService::TimeSpan) {
            if (LivesStateWidget* widget = self.Get()) widget->RefreshTimerValues();
        });
}

}  // namespace parlor
