/*
 * Runs the tracking-consent request and sends its analytics. RequestAttAsync starts RunRequest or
 * joins the one in flight; RunRequest shows the prompt and waits for the listener callbacks, which
 * reach it through Answer and the shared completion source _attTcs. EndRequest clears that state
 * so that a later call can ask again. EmitConsentAnalytics is separate: it takes the choice from
 * its caller and uses stored flags to avoid repeats. Init must come before it, as it uses the
 * storage and analytics pointers.
 */
#include "Services/AttService/AttService.h"

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Schemas/GeneratedCode/ConsentInteracted.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Guid.h"
#include "Utilities/MainThreadHop.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace parlor {

namespace {

// Unknown text gives no choice: the typed record then goes out without one, while the custom event
// still carries the raw text.
std::optional<ConsentInteracted::Choice> ConsentMapChoice(const std::string& choice) {
    if (choice == "allow") return ConsentInteracted::Choice::Allowed;
    if (choice == "deny") return ConsentInteracted::Choice::Denied;
    if (choice == "restricted") return ConsentInteracted::Choice::Restricted;
    return std::nullopt;
}

}  // namespace

void AttService::Init(ContextBase& context) {
    _storage = &context.GetService<IStorageService>();
    _analyticsService = &context.GetService<IAnalyticsService>();
}

void AttService::UpdateService(float /*dt*/) { _prompt.Tick(); }

engine::Task<AdTrackingStatus> AttService::RequestAttAsync() {
    if (!_prompt.HasPrompt()) return engine::Task<AdTrackingStatus>::FromResult(AdTrackingStatus::Unavailable);
    if (!_attRequestActive) {
        // Set before RunRequest starts, so a second call during the request gets the same task and
        // shows no second prompt.
        _attRequestActive = true;
        _attInFlight = RunRequest();
    }
    return _attInFlight;
}

engine::Task<AdTrackingStatus> AttService::RunRequest() {
    // The service may be destroyed during either wait, so members are reached through this
    // reference and it is checked after each one.
    engine::Ref<AttService> self(this);
    co_await engine::DelayFrames(AttPromptWaitFrames);
    if (!self) co_return AdTrackingStatus::NotDetermined;
    engine::TaskCompletionSource<AdTrackingStatus> answer;
    // Must be in place before the prompt is shown, because Answer drops a status when there is no
    // source.
    self->_attTcs = answer;
    try {
        self->_prompt.RequestTrackingAuthorization(*self);
    } catch (...) {
        // Without this a throwing prompt would leave the request marked active, and later calls
        // would keep getting the failed task.
        self->EndRequest();
        throw;
    }
    auto& time = engine::Engine::Current().GetTime();
    const double deadline = time.UnscaledTime() + AttRequestTimeoutSeconds;
    // The condition captures its own copy of the source and no service pointer. A wait begun at
    // unscaled time 100 ends on an answer, or at the first check at 105 or later.
    co_await engine::WaitUntil([answer, &time, deadline] { return answer.IsCompleted() || time.UnscaledTime() >= deadline; });
    // Past the time limit the source is dropped, so a late answer finds none.
    const AdTrackingStatus status = answer.IsCompleted() ? answer.GetTask().Result() : AdTrackingStatus::NotDetermined;
    if (AttService* alive = self.Get()) alive->EndRequest();
    co_return status;
}

void AttService::EndRequest() {
    _attTcs.reset();
    _attRequestActive = false;
}

void AttService::Answer(AdTrackingStatus status) {
    MainThreadHop::Run(this, [status](AttService& service) {
        if (service._attTcs) service._attTcs->TrySetResult(status);
    });
}

void AttService::EmitConsentAnalytics(const std::optional<std::string>& choice) {
    if (!_prompt.HasPrompt() || !choice || choice->empty()) return;
    // A first call with "allow" sends the prompted pair and then the choice pair; a second call
    // sends nothing. Each flag is stored before its events go out. The custom event and the typed
    // record of a pair share one event id.
    if (!_storage->HasKey(RequestedKey)) {
        _storage->Set(RequestedKey, true);
        const Guid eventId = Guid::NewGuid();
        _analyticsService->TrackCustomEvent("consent_prompt_shown", 0.0f,
                                            {{"platform", PlatformIos}, {"event_id", eventId.ToString('D')}});
        _analyticsService->TrackEvent(ConsentInteracted(PlatformIos, std::nullopt, ConsentInteracted::Action::Prompted), eventId);
    }
    if (_storage->Get(RespondedKey, false)) return;
    _storage->Set(RespondedKey, true);
    const Guid eventId = Guid::NewGuid();
    _analyticsService->TrackCustomEvent("consent_choice", 0.0f,
                                        {{"platform", PlatformIos}, {"userChoice", *choice}, {"event_id", eventId.ToString('D')}});
    _analyticsService->TrackEvent(ConsentInteracted(PlatformIos, ConsentMapChoice(*choice), ConsentInteracted::Action::ChoiceMade), eventId);
}

}  // namespace parlor
