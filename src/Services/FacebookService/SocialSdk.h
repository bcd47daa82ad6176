#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace parlor {

// In-process stand-in for the social SDK: its start answers after a number of frames (started,
// failed, or never), it may already be up from an earlier start, and on a phone platform it hands
// back the install's deferred app link from its fixture. Callbacks come on the main thread.
class SocialSdk {
public:
    enum class InitAnswer { Initialized, Failed, Never };

    struct AppLinkResult {
        std::string TargetUrl;
        std::string Url;
        std::string Ref;
        std::string Error;
        bool Cancelled = false;
    };
    struct AppEvent {
        std::string Name;
        std::optional<float> Value;
        std::map<std::string, std::string> Parameters;
    };
    using InitCallback = std::function<void()>;
    // True when the game is shown again, false when the SDK covers it with its own interface.
    using HideCallback = std::function<void(bool isGameShown)>;
    using AppLinkCallback = std::function<void(const std::optional<AppLinkResult>&)>;

    void ScriptInit(InitAnswer answer, int afterFrames = 1);
    // An earlier start already brought the SDK up.
    void SetAlreadyInitialized() { _isInitialized = true; }
    // Deferred app links exist on the phone platforms only; our desktop builds have none.
    void SetHasAppLinks(bool hasAppLinks) { _hasAppLinks = hasAppLinks; }
    bool HasAppLinks() const { return _hasAppLinks; }
    // None: the SDK answers without a result.
    void SetAppLink(std::optional<AppLinkResult> link) { _appLink = std::move(link); }

    bool IsInitialized() const { return _isInitialized; }
    void Init(InitCallback onInit, HideCallback onHide);
    void ActivateApp() { ++_activations; }
    void LogAppEvent(std::string name, std::optional<float> value, std::map<std::string, std::string> parameters = {});
    // Answered the next frame.
    void FetchDeferredAppLink(AppLinkCallback callback);
    // The SDK puts its own interface over the game, or takes it away.
    void CoverGame(bool covered);

    void Tick();

    int Activations() const { return _activations; }
    int InitCalls() const { return _initCalls; }
    int AppLinkFetches() const { return _appLinkFetches; }
    const std::vector<AppEvent>& Events() const { return _events; }

private:
    InitAnswer _answer = InitAnswer::Initialized;
    int _afterFrames = 1;
    int _framesLeft = 0;
    bool _isInitialized = false;
    bool _hasAppLinks = false;
    std::optional<AppLinkResult> _appLink;
    std::optional<InitCallback> _pendingInit;
    HideCallback _onHide;
    std::vector<AppLinkCallback> _appLinkRequests;
    int _activations = 0;
    int _initCalls = 0;
    int _appLinkFetches = 0;
    std::vector<AppEvent> _events;
};

}  // namespace parlor
