/*
 * Runs the rate-us popup from showing to dismissal, reporting both the showing and the player's
 * answer to analytics. Five stars leads into the platform's in-app review, fewer stars closes the
 * popup after a delay, and the close button closes it at once. The pending work runs as unawaited
 * tasks tied to one cancellation source, which closing and Dispose cancel so that a late task does
 * not close another window.
 */
#include "Ui/PopUps/RateUsPopUpPresenter.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "Commands/CloseTopWindowCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/RateUs/SetRateUsNativeShownCommand.h"
#include "Schemas/GeneratedCode/RateUsPopupShown.h"
#include "Schemas/GeneratedCode/RateUsRated.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/InAppReviewService/InAppReviewService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Utilities/Guid.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Console.h"

namespace parlor {

namespace {

using ReviewError = engine::InAppReviewManager::ReviewErrorCode;

// The command is given no particular window, so callers that waited must check their token first:
// by then a different window may be on top.
void CloseTopWindow() { CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(true)); }

}  // namespace

RateUsPopUpPresenter::RateUsPopUpPresenter(ContextBase& context) : ScreenPresenterBase(context) {}

RateUsPopUpPresenter::~RateUsPopUpPresenter() = default;

void RateUsPopUpPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    _gameMetaModelContainer = Context().GetService<IModelContainerService>().GetContainer<GameMetaModelContainer>();
    _analyticsService = &Context().GetService<IAnalyticsService>();
    _commandService = &Context().GetService<CommandService>();
    _reviewManager = &Context().GetService<InAppReviewService>().ReviewManager();
}

void RateUsPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    RateUsPopUpView* view = View();
    if (!view) return;
    _starSelected = view->OnStarSelected.Connect([this](int index) { ProceedStarSelected(index); });
    _closeClicked = view->OnCloseBtnClicked.Connect([this] { ProceedClose(); });
}

// Prepares one showing: a fresh cancellation source, cleared stars and the shown event. A
// ShowCount of 1 is reported as the first show, 2 or more as a repeat; without the model container
// it is reported as not first.
void RateUsPopUpPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    _cts = std::make_unique<engine::CancellationTokenSource>();
    if (RateUsPopUpView* view = View()) {
        view->HighlightStars(-1);
        view->ResetSubText();
    }
    // The gate has counted this showing already.
    const bool isFirstShow = _gameMetaModelContainer && _gameMetaModelContainer->RateUsModel.ShowCount == 1;
    // One id goes into both the custom event and the typed record, so the two can be matched as
    // the same showing.
    const Guid eventId = Guid::NewGuid();
    _analyticsService->TrackCustomEvent("rate_us:popup_shown", std::nullopt,
                                        nlohmann::json{{"is_first_show", isFirstShow}, {"event_id", eventId.ToString('D')}});
    RateUsPopupShown record;
    record.IsFirstShow = isFirstShow;
    _analyticsService->TrackEvent(record, eventId);
}

// Sends one answer in both analytics forms under a shared id. Stars run from 1 upwards; 0 goes
// with the close button.
void RateUsPopUpPresenter::TrackRated(int starsSelected, bool closedWithCloseButton) {
    const Guid eventId = Guid::NewGuid();
    _analyticsService->TrackCustomEvent("rate_us:rated", std::nullopt,
                                        nlohmann::json{{"stars_selected", starsSelected},
                                                       {"closed_with_close_button", closedWithCloseButton},
                                                       {"event_id", eventId.ToString('D')}});
    RateUsRated record;
    record.StarsSelected = starsSelected;
    record.IsClosedWithCloseButton = closedWithCloseButton;
    _analyticsService->TrackEvent(record, eventId);
}

void RateUsPopUpPresenter::ProceedStarSelected(int index) {
    // Without a cancellation source, before ConfigureView or after Dispose, there is no showing to
    // answer for, so the press is dropped like an index out of range.
    if (!_cts || index < 0 || index > FiveStarIndex) return;
    if (RateUsPopUpView* view = View()) {
        // The first choice is final: further star presses are blocked while the dismissal or
        // review is pending.
        view->SetStarsInteractable(false);
        view->HighlightStars(index);
    }
    // Indices start at 0, so the third star has index 2 and is tracked as 3.
    TrackRated(index + 1, false);
    if (index == FiveStarIndex) {
        // Recorded and saved before the platform is asked, so an exit during its flow keeps it.
        SetRateUsNativeShownCommandExtensions::ExecuteSetRateUsNativeShownCommand(*_commandService);
        FiveStarFlowAsync(_reviewManager, _cts->Token()).Forget();
    } else {
        DelayedDismissAsync(_cts->Token()).Forget();
    }
}

void RateUsPopUpPresenter::ProceedClose() {
    TrackRated(0, true);
    // Cancelled before closing, so a delayed dismissal or review flow still waiting ends without
    // issuing a second close.
    if (_cts) _cts->Cancel();
    CloseTopWindow();
}

engine::Task<void> RateUsPopUpPresenter::DelayedDismissAsync(engine::CancellationToken ct) {
    try {
        co_await engine::Delay(UnderFiveStarDismissDelay, false, ct);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is an expected end here; nobody awaits this task, so the exception stops at
        // this point.
        co_return;
    }
    if (!ct.IsCancellationRequested()) CloseTopWindow();
}

// Closes the popup whether the review succeeded, failed or had no manager, since
// RunNativeReviewAsync simply returns in each case. Only cancellation leaves the window alone.
engine::Task<void> RateUsPopUpPresenter::FiveStarFlowAsync(engine::InAppReviewManager* reviewManager, engine::CancellationToken ct) {
    co_await RunNativeReviewAsync(reviewManager, ct);
    if (!ct.IsCancellationRequested()) CloseTopWindow();
}

// Goes through the review in two steps, as the launch needs the result of a successful request.
// Errors are logged, not thrown, so the caller carries on.
engine::Task<void> RateUsPopUpPresenter::RunNativeReviewAsync(engine::InAppReviewManager* reviewManager, engine::CancellationToken ct) {
    if (!reviewManager) co_return;
    engine::Console::Log("[RateUs] RequestReviewFlow starting...");
    auto request = reviewManager->RequestReviewFlow();
    // Cancellation also ends the wait, so an operation that never finishes cannot hold the task;
    // the check after the wait tells the two outcomes apart.
    std::function<bool()> requestDone = [request, ct] { return ct.IsCancellationRequested() || request->IsDone(); };
    co_await engine::WaitUntil(requestDone);
    if (ct.IsCancellationRequested()) co_return;
    if (request->Error() != ReviewError::NoError) {
        engine::Console::LogError("[RateUs] RequestReviewFlow failed with error: " + engine::InAppReviewManager::ToString(request->Error()));
        co_return;
    }
    engine::Console::Log("[RateUs] RequestReviewFlow succeeded. Launching review flow...");
    auto launch = reviewManager->LaunchReviewFlow(request->Result());
    std::function<bool()> launchDone = [launch, ct] { return ct.IsCancellationRequested() || launch->IsDone(); };
    co_await engine::WaitUntil(launchDone);
    if (ct.IsCancellationRequested()) co_return;
    // No error means only that the flow ended; it does not tell whether the player left a review.
    if (launch->Error() != ReviewError::NoError)
        engine::Console::LogError("[RateUs] LaunchReviewFlow failed with error: " + engine::InAppReviewManager::ToString(launch->Error()));
    else
        engine::Console::Log("[RateUs] LaunchReviewFlow completed (dialog shown, submitted, or suppressed by Play Store)");
}

void RateUsPopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    // Handlers are dropped before the source goes away. Cancelling before the reset lets tasks
    // that still hold a token see that they must stop.
    _starSelected = {};
    _closeClicked = {};
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
}

}  // namespace parlor
