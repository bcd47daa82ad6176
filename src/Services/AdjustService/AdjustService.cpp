/*
 * Bridges the attribution SDK to the game: it gives the SDK a device id, starts it with two
 * callbacks, and passes what it answers to GlimmerandContextService. Init supplies the id, Setup
 * starts the SDK, and UpdateService ticks it; the answers come out of those ticks. Each callback
 * goes through MainThreadHop before it touches the service or completes a task.
 */
#include "Services/AdjustService/AdjustService.h"

#include "Contexts/ContextBase.h"
#include "Services/GlimmerandContextService/GlimmerandContextService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Guid.h"
#include "Utilities/MainThreadHop.h"
#include "engine/async/Task.h"

namespace parlor {

void AdjustService::Init(ContextBase& context) {
    _storageService = context.TryGetService<IStorageService>();
    // The SDK keeps its device id for the install.
    std::string adid = _storageService ? _storageService->Get<std::string>(AdidKey, "") : std::string();
    // The first run makes an id and stores it, so later launches read the same one. Without a
    // storage service a new id is made at each Init.
    if (adid.empty()) {
        adid = Guid::NewGuid().ToString('N');
        if (_storageService) _storageService->Set<std::string>(AdidKey, adid);
    }
    _sdk.SetAdid(adid);
}

void AdjustService::UpdateService(float /*dt*/) { _sdk.Tick(); }

void AdjustService::Setup() {
    if (_sdk.IsStarted()) return;
    AttributionSdk::Config config;
    // The token and the app id are copied here, so a setter called after Setup no longer reaches
    // the SDK.
    config.AppToken = _appToken;
    config.Env = Sandbox() ? AttributionSdk::Environment::Sandbox : AttributionSdk::Environment::Production;
    config.Level = LogLevel();
    config.FbAppId = _fbAppId;
    // Tracking consent is not passed to the attribution SDK.
    config.DeferredDeepLinkDelegate = [this](const std::optional<std::string>& url) {
        // The url is captured by value, so the hopped lambda does not depend on the reference the
        // SDK passed in.
        MainThreadHop::Run(this, [url](AdjustService& service) { service.HandleDeferredDeepLink(url); });
    };
    config.AttributionChangedDelegate = [this](const AttributionData& attribution) {
        MainThreadHop::Run(this, [attribution](AdjustService& service) { service.HandleAttributionChanged(attribution); });
    };
    _sdk.Start(std::move(config));
}

void AdjustService::HandleDeferredDeepLink(const std::optional<std::string>& url) {
    // With no context registered at this moment the link is dropped; it is not kept for later.
    if (auto* context = ServiceLocator::Global().TryGet<GlimmerandContextService>())
        context->HandleDeferredDeepLink(url, GlimmerandContextService::SourceAdjustDdl, std::string());
}

void AdjustService::HandleAttributionChanged(const AttributionData& attribution) {
    if (auto* context = ServiceLocator::Global().TryGet<GlimmerandContextService>()) context->HandleAttributionChanged(attribution);
}

engine::Task<std::string> AdjustService::GetAdidAsync() {
    engine::TaskCompletionSource<std::string> answer;
    // The callback's copy of the source completes the task returned below. That takes a tick after
    // Setup, so before Setup the task stays pending.
    _sdk.GetAdid([this, answer](const std::string& adid) mutable {
        MainThreadHop::Run(this, [answer, adid](AdjustService&) mutable { answer.TrySetResult(adid); });
    });
    return answer.GetTask();
}

engine::Task<std::string> AdjustService::GetGoogleAdIdAsync() {
    engine::TaskCompletionSource<std::string> answer;
    // A fixture without this id completes the task with an empty string.
    _sdk.GetGoogleAdId([this, answer](const std::string& id) mutable {
        MainThreadHop::Run(this, [answer, id](AdjustService&) mutable { answer.TrySetResult(id); });
    });
    return answer.GetTask();
}

engine::Task<std::string> AdjustService::GetIdfvAsync() { return engine::Task<std::string>::FromResult(std::string()); }
engine::Task<std::string> AdjustService::GetIdfaAsync() { return engine::Task<std::string>::FromResult(std::string()); }

}  // namespace parlor
