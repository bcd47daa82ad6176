/*
 * Setup brings the social SDK up and returns a task that ends when the SDK has answered. The
 * answer arrives through OnInitComplete, which activates the app, asks for the deferred link,
 * sends the consent event and then completes the task. A link result comes later still and goes to
 * the acquisition context, so the task does not wait for it.
 */
#include "Services/FacebookService/FacebookService.h"

#include <nlohmann/json.hpp>

#include "Services/GlimmerandContextService/GlimmerandContextService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Engine.h"

namespace parlor {

void FacebookService::UpdateService(float /*dt*/) { _sdk.Tick(); }

engine::Task<void> FacebookService::Setup(bool isAuthorized) {
    // Stored before anything else, because the consent event reads it when the SDK answers,
    // possibly frames later.
    _isAuthorized = isAuthorized;
    if (_sdk.IsInitialized()) {
        // No deferred app link on this path: it was fetched by the start that brought the SDK up.
        _sdk.ActivateApp();
        SendDeviceConsent();
        return engine::Task<void>::CompletedTask();
    }
    // Calls made while the start is pending share one task, and the SDK's Init runs only once.
    if (!_initCompletionSource) {
        _initCompletionSource.emplace();
        _sdk.Init([this] { OnInitComplete(); }, [this](bool isGameShown) { OnHideUnity(isGameShown); });
    }
    return _initCompletionSource->GetTask();
}

void FacebookService::OnInitComplete() {
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
        if (_sdk.HasAppLinks())
            _sdk.FetchDeferredAppLink([this](const std::optional<SocialSdk::AppLinkResult>& result) { HandleAppLink(result); });
        else
            PARLOR_ELOG(MobileSkippedMessage);
    } else {
        _sdk.LogAppEvent("sdk_init_failed", std::nullopt);
    }
    SendDeviceConsent();
    // Completed after a failed start as well: awaiting callers learn that an answer came, not that
    // it was a success.
    if (_initCompletionSource) _initCompletionSource->TrySetResult();
}

// Scale 0 stops scaled game time while the SDK covers the game; 1 resumes it.
void FacebookService::OnHideUnity(bool isGameShown) { engine::Engine::Current().GetTime().SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void FacebookService::SendDeviceConsent() {
    _sdk.LogAppEvent("get_device_consent", std::nullopt, {{"accepted", _isAuthorized ? "1" : "0"}});
}

std::string FacebookService::BuildSourceData(const SocialSdk::AppLinkResult& result) {
    nlohmann::ordered_json data = {{"target_url", result.TargetUrl},
                                   {"url", result.Url},
                                   {"ref", result.Ref},
                                   {"error", result.Error},
                                   {"cancelled", result.Cancelled}};
    // Texts that are no UTF-8 are written mended rather than failing the writer.
    return data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void FacebookService::HandleAppLink(const std::optional<SocialSdk::AppLinkResult>& result) {
    std::optional<std::string> url;
    std::string sourceData;
    if (result) {
        // The target link wins; the plain one is used only when it is empty.
        url = !result->TargetUrl.empty() ? result->TargetUrl : result->Url;
        sourceData = BuildSourceData(*result);
    }
    // A result without any link still reaches the context, which reports an unknown variant.
    if (auto* context = ServiceLocator::Global().TryGet<GlimmerandContextService>())
        context->HandleDeferredDeepLink(url, GlimmerandContextService::SourceFacebookDdl, sourceData);
}

}  // namespace parlor
