#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/AdjustService/AttributionData.h"

namespace parlor {

class IAnalyticsService;
class IGameStateService;
class IStorageService;

// The user-acquisition context: what the install brought with it (a deferred deep link of the
// attribution or the social SDK, the store's install referrer, the attribution) reported once per
// installation and source, as a free-form event and its typed twin under one event id.
class GlimmerandContextService final : public VTService<> {
public:
    using Query = std::map<std::string, std::string>;

    static constexpr const char* KeyFirstLaunchCompleted = "ua_first_launch_completed";
    static constexpr const char* KeyDdlSentPrefix = "ua_ddl_sent_";
    static constexpr const char* KeyAttributionEventSent = "ua_attribution_event_sent";
    static constexpr const char* EventStoreVariantDetected = "ua_store_variant_detected";
    static constexpr const char* EventAttributionReceived = "ua_attribution_received";
    static constexpr const char* SourceAdjustDdl = "adjust_ddl";
    static constexpr const char* SourceFacebookDdl = "facebook_ddl";
    static constexpr const char* SourceInstallReferrer = "install_referrer";
    static constexpr const char* SourceReferrerFallback = "referrer_fallback";
    static constexpr const char* SourceFbInstallReferrer = "fb_install_referrer";
    static constexpr const char* SourceClickLabel = "click_label";
    static constexpr const char* PlatformAndroid = "android";
    static constexpr const char* Unknown = "unknown";
    // Links and referrers are outside input: a longer one is not read at all, and the raw texts
    // we send are cut to the shorter bound.
    static constexpr std::size_t MaxParsedLength = 2048;
    static constexpr std::size_t MaxRawTextLength = 1024;

    GlimmerandContextService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    // Decides whether this run is the installation's first launch.
    void Activate() override;

    void HandleDeferredDeepLink(const std::optional<std::string>& url, const std::string& source,
                                const std::optional<std::string>& sourceData);
    void HandleAttributionChanged(const AttributionData& attribution);
    // For a platform reader of the store's install referrer.
    void HandleInstallReferrer(const std::optional<std::string>& referrerString, const std::optional<std::string>& sourceData);
    void HandleInstallReferrerError(const std::string& /*error*/) {}

    bool IsFirstLaunch() const { return _isFirstLaunch; }

    // The query of an absolute URI, percent-decoded; a text that is no absolute URI is logged and
    // gives what was read before the failure.
    static Query ParseDeepLinkUrl(const std::optional<std::string>& url);
    // A bare query ("a=1&b=2", one leading "?" dropped), or a whole URI when it has "://".
    static Query ParseQueryString(const std::optional<std::string>& input);
    // "%41" becomes "A"; an escape that is no hexadecimal pair, or whose bytes are no UTF-8, stays.
    static std::string PercentDecode(std::string_view text);

private:
    struct Variant {
        std::string Id;
        std::string Source;
    };

    static void ParseQueryInto(std::string_view query, Query& into);
    static bool IsTooLong(const std::optional<std::string>& text, const char* what);
    static Variant ReferrerVariant(const AttributionData& attribution);
    void ReportStoreVariant(const std::string& flagSource, const std::string& detectionSource, const Query& query,
                            const char* rawKey, const std::optional<std::string>& raw,
                            const std::optional<std::string>& sourceData);
    void ReportReferrerFallback(const Variant& variant);
    void SendStoreVariant(const std::string& variantId, const std::string& detectionSource, std::map<std::string, std::string> texts);
    bool IsSent(const std::string& key) const;
    void MarkSent(const std::string& key);
    std::string GameStateName() const;

    IStorageService* _storageService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    IGameStateService* _gameStateService = nullptr;
    bool _isFirstLaunch = false;
};

}  // namespace parlor
