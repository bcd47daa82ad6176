/*
 * Looks for a store variant id in deep links, install referrers and attribution data, and sends
 * each result twice: as a free-form custom event and as a typed record that share one event id.
 * The deep link, referrer and attribution handlers are the entry points; each path checks a stored
 * flag, sends, then stores the flag, so a later call for the same source returns early, in later
 * runs too. Init must come first, because the services are held as plain pointers, and Activate
 * before the reports, because they carry its first-launch result. An attribution is followed by a
 * store variant report built from the same variant.
 */
#include "Services/GlimmerandContextService/GlimmerandContextService.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "DevOps/BuildProperties.h"
#include "Schemas/GeneratedCode/AttributionReceived.h"
#include "Schemas/GeneratedCode/StoreVariantDetected.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Guid.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/Utf8Text.h"
#include "engine/core/Engine.h"
#include "engine/core/SystemClock.h"

namespace parlor {

namespace {

constexpr const char* UaLogTag = "[Glimmerand] ";
// The typed records' bounds on their texts.
constexpr std::size_t UaVariantIdUnits = 128;
// The bounds count UTF-16 units, not bytes, so a character outside the basic plane, such as an
// emoji, uses up two.
constexpr std::size_t UaSourceUnits = 64;
constexpr std::size_t UaNetworkUnits = 128;
constexpr std::size_t UaAttributionTextUnits = 256;
// What stands for the network of an organic install, which the SDK leaves empty: the record
// requires one, and an empty one would fail its check and lose the report.
constexpr const char* UaOrganicNetwork = "Organic";

// Gives -1 for anything but a hexadecimal digit; PercentDecode tests for that before it combines
// two values.
int UaHexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Builds an ISO 8601 UTC time with seven fractional digits, such as
// 2000-01-02T03:04:05.5000000+00:00 for half a second past 03:04:05.
std::string UaClientTimestamp() {
    using namespace std::chrono;
    const auto now = engine::Engine::Current().Clock().UtcNow();
    // Rounds down to the whole second, so the remainder used for the fraction is never negative.
    const auto seconds = floor<std::chrono::seconds>(now);
    // Counts the remainder in units of 100 nanoseconds: half a second is 5000000, which fills the
    // seven digits exactly.
    const auto ticks = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(now - seconds).count();
    const std::time_t time = system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[96];
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections; %07lld keeps leading
    // zeros, without which 1 tick would read as a tenth of a second.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld+00:00", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<long long>(ticks));
    return text;
}

std::int64_t UaMillisecondsSinceBoot() {
    return static_cast<std::int64_t>(engine::Engine::Current().GetTime().UnscaledTime() * 1000.0);
}

// The fallback stands in for a missing key only: "store_variant_id=" is present with an empty
// value and gives the empty string.
std::string UaValueOr(const GlimmerandContextService::Query& query, const char* key, const char* fallback) {
    auto it = query.find(key);
    return it == query.end() ? std::string(fallback) : Utf8Text::Mended(it->second);
}

// A missing text becomes an empty one, so the custom event has the same fields whatever the
// attribution contains.
std::string UaText(const std::optional<std::string>& value) { return value ? Utf8Text::Mended(*value) : std::string(); }

// A record's optional text: left out when empty, cut to the record's bound otherwise.
std::optional<std::string> UaRecordText(const std::optional<std::string>& value, std::size_t units) {
    // An absent and an empty text are both left out, so the record never holds an empty optional
    // text.
    if (!value || value->empty()) return std::nullopt;
    return Utf8Text::CutToUtf16Units(*value, units);
}

// The URL as a log line may show it: without its query and fragment, which can carry identifiers.
std::string UaWithoutQuery(std::string_view url) {
    return Utf8Text::CutToBytes(url.substr(0, url.find_first_of("?#")), GlimmerandContextService::MaxRawTextLength);
}

// The query part of an absolute URI ("scheme:rest"), without its "?"; none when it has none.
std::optional<std::string_view> UaAbsoluteUriQuery(std::string_view url) {
    const auto colon = url.find(':');
    const bool letterFirst = !url.empty() && ((url[0] >= 'a' && url[0] <= 'z') || (url[0] >= 'A' && url[0] <= 'Z'));
    // Needs a letter first, a colon after it and something behind the colon: "game:x" passes,
    // while "game:", ":x" and "1a:x" throw. ParseDeepLinkUrl catches the exception.
    if (colon == std::string_view::npos || colon == 0 || !letterFirst || colon + 1 == url.size())
        throw std::invalid_argument("Invalid URI: The format of the URI could not be determined.");
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        const bool schemeChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
                                c == '-' || c == '.';
        if (!schemeChar) throw std::invalid_argument("Invalid URI: The URI scheme is not valid.");
    }
    // The cast matters where char is signed: the bytes of a non-ASCII character would be negative
    // there and count as control characters.
    for (const char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) throw std::invalid_argument("Invalid URI: The URI contains control characters.");
    std::string_view rest = url.substr(0, url.find('#'));
    const auto mark = rest.find('?');
    if (mark == std::string_view::npos) return std::nullopt;
    // A URI that ends in "?" gives an empty view, which is different from the nullopt for no "?"
    // at all.
    return rest.substr(mark + 1);
}

}  // namespace

void GlimmerandContextService::Init(ContextBase& context) {
    _storageService = &context.GetService<IStorageService>();
    _analyticsService = &context.GetService<IAnalyticsService>();
    // This service may be absent, unlike the two above; GameStateName is where the null pointer is
    // handled.
    _gameStateService = context.TryGetService<IGameStateService>();
}

void GlimmerandContextService::Activate() {
    // The presence of the key decides, not its value. The answer stays fixed for the whole run,
    // although the key is written just below.
    _isFirstLaunch = !_storageService->HasKey(KeyFirstLaunchCompleted);
    if (!_isFirstLaunch) return;
    // Saved at once: a run that crashes early still counts as the first.
    _storageService->Set(KeyFirstLaunchCompleted, true);
    _storageService->Save();
}

// Copies plain characters and decodes runs of escapes. A "+" is left as it is, not turned into a
// space.
std::string GlimmerandContextService::PercentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] != '%') {
            decoded += text[at++];
            continue;
        }
        // A run of escapes is decoded together, so a character of several bytes comes out whole;
        // a byte that makes no UTF-8 character stays escaped.
        std::string bytes;
        std::size_t end = at;
        // Stops at the first incomplete or non-hexadecimal escape, so "%4" at the end of the text
        // is not read past its end. For "%C3%A9" the run collects two bytes.
        while (end + 2 < text.size() && text[end] == '%' && UaHexValue(text[end + 1]) >= 0 && UaHexValue(text[end + 2]) >= 0) {
            bytes += static_cast<char>(UaHexValue(text[end + 1]) * 16 + UaHexValue(text[end + 2]));
            end += 3;
        }
        // A "%" that starts no valid escape is copied literally, and stepping past it keeps the
        // loop moving.
        if (bytes.empty()) {
            decoded += text[at++];
            continue;
        }
        for (std::size_t b = 0; b < bytes.size();) {
            const std::size_t length = Utf8Text::CharacterLength(bytes, b);
            if (length == 0) {
                // Byte b of the run came from the three characters at "at + 3 * b", so the
                // original escape can be copied back: "%41%FF" becomes "A%FF".
                decoded.append(text.substr(at + 3 * b, 3));
                ++b;
            } else {
                decoded.append(bytes, b, length);
                b += length;
            }
        }
        // Continues behind the whole run, since all its bytes were written either decoded or
        // escaped.
        at = end;
    }
    return decoded;
}

// Splits at "&" and at the first "=" before decoding, so an escaped "%26" or "%3D" stays part of
// its key or value. Later duplicates overwrite earlier ones: "a=1&a=2" leaves a = "2".
void GlimmerandContextService::ParseQueryInto(std::string_view query, Query& into) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    std::size_t start = 0;
    while (true) {
        const std::size_t amp = query.find('&', start);
        const std::string_view piece = query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        const std::size_t equals = piece.find('=');
        // A piece without "=" becomes a key with an empty value. That includes the empty piece
        // between two "&", which is stored under the empty key.
        if (equals == std::string_view::npos)
            into[PercentDecode(piece)] = std::string();
        else
            into[PercentDecode(piece.substr(0, equals))] = PercentDecode(piece.substr(equals + 1));
        // The check comes after the piece is stored, so the last piece, which has no "&" behind
        // it, is still read.
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
}

// A text of exactly MaxParsedLength bytes is accepted, and a missing one is never too long. The
// log line gives the size and not the text, which may carry identifiers.
bool GlimmerandContextService::IsTooLong(const std::optional<std::string>& text, const char* what) {
    if (!text || text->size() <= MaxParsedLength) return false;
    ELog::LogError(std::string(UaLogTag) + "Ignored a " + what + " of " + std::to_string(text->size()) + " bytes: longer than " +
                   std::to_string(MaxParsedLength));
    return true;
}

GlimmerandContextService::Query GlimmerandContextService::ParseDeepLinkUrl(const std::optional<std::string>& url) {
    Query query;
    if (!url || url->empty() || IsTooLong(url, "DDL URL")) return query;
    try {
        // The whole URL is checked before any pair is stored, so a malformed one leaves the query
        // empty. The report then goes out with the variant "unknown".
        const auto part = UaAbsoluteUriQuery(*url);
        if (part) ParseQueryInto(*part, query);
    } catch (const std::exception& e) {
        ELog::LogError(std::string(UaLogTag) + "Failed to parse DDL URL '" + UaWithoutQuery(*url) + "': " + e.what());
    }
    return query;
}

GlimmerandContextService::Query GlimmerandContextService::ParseQueryString(const std::optional<std::string>& input) {
    if (!input || input->empty()) return {};
    // The length check is left to ParseDeepLinkUrl on this path, so an overlong text is logged
    // once.
    if (input->find("://") != std::string::npos) return ParseDeepLinkUrl(input);
    Query query;
    if (IsTooLong(input, "referrer")) return query;
    ParseQueryInto(*input, query);
    return query;
}

bool GlimmerandContextService::IsSent(const std::string& key) const { return _storageService->Get(key, false); }

// Saved at once, so that a run that ends soon afterwards does not report the same thing again.
void GlimmerandContextService::MarkSent(const std::string& key) {
    _storageService->Set(key, true);
    _storageService->Save();
}

// Without a game state service the state is reported as Boot.
std::string GlimmerandContextService::GameStateName() const {
    return std::string(EnumName(_gameStateService ? _gameStateService->CurrentState() : GameStateType::Boot));
}

// The source serves both as the flag's suffix and as the reported origin, so links from different
// sources are reported independently of each other.
void GlimmerandContextService::HandleDeferredDeepLink(const std::optional<std::string>& url, const std::string& source,
                                                      const std::optional<std::string>& sourceData) {
    ReportStoreVariant(source, source, ParseDeepLinkUrl(url), "raw_ddl_url", url, sourceData);
}

void GlimmerandContextService::HandleInstallReferrer(const std::optional<std::string>& referrerString,
                                                     const std::optional<std::string>& sourceData) {
    ReportStoreVariant(SourceInstallReferrer, SourceInstallReferrer, ParseQueryString(referrerString), "raw_install_referrer",
                       referrerString, sourceData);
}

// Reports even when the query is empty; the raw text, cut to MaxRawTextLength, still goes along.
// The raw field's name comes from the caller, so a link and a referrer land in different fields.
void GlimmerandContextService::ReportStoreVariant(const std::string& flagSource, const std::string& detectionSource,
                                                  const Query& query, const char* rawKey,
                                                  const std::optional<std::string>& raw,
                                                  const std::optional<std::string>& sourceData) {
    // For the source "adjust_ddl" the key is "ua_ddl_sent_adjust_ddl". Changing the prefix or a
    // source name would make existing installations report again.
    const std::string flag = KeyDdlSentPrefix + flagSource;
    if (IsSent(flag)) return;
    SendStoreVariant(UaValueOr(query, "store_variant_id", Unknown), detectionSource,
                     {{"entry_game", UaValueOr(query, "entry_game", "")},
                      {"creative_name", UaValueOr(query, "creative_id", "")},
                      {rawKey, Utf8Text::CutToBytes(UaText(raw), MaxRawTextLength)},
                      {"source_data", Utf8Text::CutToBytes(UaText(sourceData), MaxRawTextLength)}});
    // Set after the send, so an exception while sending leaves the report open for another call.
    MarkSent(flag);
}

void GlimmerandContextService::SendStoreVariant(const std::string& variantId, const std::string& detectionSource,
                                                std::map<std::string, std::string> texts) {
    const Guid eventId = Guid::NewGuid();
    // Read once, so the custom event and the record carry the same moment.
    const std::int64_t sinceBoot = UaMillisecondsSinceBoot();
    nlohmann::json fields = {{"store_variant_id", variantId},
                             {"store_variant_source", detectionSource},
                             {"is_first_launch", _isFirstLaunch},
                             {"app_version", BuildProperties::ApplicationVersion()},
                             {"platform", PlatformAndroid},
                             {"client_ts", UaClientTimestamp()},
                             {"time_since_boot_ms", static_cast<std::int32_t>(sinceBoot)},
                             {"game_state", GameStateName()},
                             {"event_id", eventId.ToString('D')}};
    // Added last, so a text with the name of a common field would replace it. The map was passed
    // by value, so its strings can be moved out.
    for (auto& [key, value] : texts) fields[key] = std::move(value);
    _analyticsService->TrackCustomEvent(EventStoreVariantDetected, 0.0f, fields);
    // An empty id (a query key without a value) has no place in the record, which needs one.
    _analyticsService->TrackEvent(StoreVariantDetected(sinceBoot, variantId.empty() ? std::string(Unknown) : Utf8Text::CutToUtf16Units(variantId, UaVariantIdUnits),
                                                       _isFirstLaunch, Utf8Text::CutToUtf16Units(detectionSource, UaSourceUnits)),
                                  eventId);
}

// Tries the Facebook referrer first, then the click label. The result is empty when neither gives
// an id, and Source tells which of them did.
GlimmerandContextService::Variant GlimmerandContextService::ReferrerVariant(const AttributionData& attribution) {
    if (attribution.FbInstallReferrer && !attribution.FbInstallReferrer->empty()) {
        const Query query = ParseQueryString(attribution.FbInstallReferrer);
        auto it = query.find("store_variant_id");
        // An empty id counts as none, so the search goes on to the click label.
        if (it != query.end() && !it->second.empty()) return {it->second, SourceFbInstallReferrer};
    }
    const std::string label = UaText(attribution.ClickLabel);
    if (label.empty()) return {};
    const Query query = ParseQueryString(label);
    auto it = query.find("store_variant_id");
    if (it != query.end() && !it->second.empty()) return {it->second, SourceClickLabel};
    // A label without a usable store_variant_id is taken as the id itself: "spring_a" parses to a
    // key with an empty value, so "spring_a" is returned.
    return {Utf8Text::CutToBytes(label, MaxRawTextLength), SourceClickLabel};
}

// Handles the first attribution of an installation; later changes are dropped here, before
// anything is parsed.
void GlimmerandContextService::HandleAttributionChanged(const AttributionData& attribution) {
    if (IsSent(KeyAttributionEventSent)) return;
    const Variant variant = ReferrerVariant(attribution);
    // The comparison is exact and case-sensitive: "Organic" counts as organic, "organic" does not.
    const bool isOrganic = !attribution.Network || attribution.Network->empty() || *attribution.Network == UaOrganicNetwork;
    const Guid eventId = Guid::NewGuid();
    _analyticsService->TrackCustomEvent(EventAttributionReceived, 0.0f,
                                        {{"network", UaText(attribution.Network)},
                                         {"campaign", UaText(attribution.Campaign)},
                                         {"adgroup", UaText(attribution.Adgroup)},
                                         {"creative_id", UaText(attribution.Creative)},
                                         {"click_label", UaText(attribution.ClickLabel)},
                                         {"tracker_name", UaText(attribution.TrackerName)},
                                         {"tracker_token", UaText(attribution.TrackerToken)},
                                         {"fb_install_referrer", Utf8Text::CutToBytes(UaText(attribution.FbInstallReferrer), MaxRawTextLength)},
                                         {"referrer_store_variant_id", Utf8Text::Mended(variant.Id)},
                                         {"referrer_store_variant_source", variant.Source},
                                         {"is_first_launch", _isFirstLaunch},
                                         {"is_organic", isOrganic},
                                         {"app_version", BuildProperties::ApplicationVersion()},
                                         {"platform", PlatformAndroid},
                                         {"client_ts", UaClientTimestamp()},
                                         {"time_since_boot_ms", static_cast<std::int32_t>(UaMillisecondsSinceBoot())},
                                         {"game_state", GameStateName()},
                                         {"event_id", eventId.ToString('D')}});
    // The custom event above keeps an empty network as it came; the record gets the organic name
    // in its place.
    const std::optional<std::string> network = attribution.Network && !attribution.Network->empty()
                                                   ? Utf8Text::CutToUtf16Units(*attribution.Network, UaNetworkUnits)
                                                   : std::string(UaOrganicNetwork);
    _analyticsService->TrackEvent(
        AttributionReceived(UaRecordText(attribution.TrackerName, UaAttributionTextUnits), UaRecordText(variant.Id, UaVariantIdUnits),
                            network, isOrganic, _isFirstLaunch, UaRecordText(attribution.Creative, UaAttributionTextUnits),
                            UaRecordText(attribution.ClickLabel, UaAttributionTextUnits),
                            UaRecordText(attribution.Campaign, UaAttributionTextUnits),
                            UaRecordText(attribution.Adgroup, UaAttributionTextUnits)),
        eventId);
    MarkSent(KeyAttributionEventSent);
    // Passes on the variant already found, so both reports name the same id.
    ReportReferrerFallback(variant);
}

// Has a flag of its own, apart from the attribution's, and reports where the id was found as the
// detection source.
void GlimmerandContextService::ReportReferrerFallback(const Variant& variant) {
    const std::string flag = std::string(KeyDdlSentPrefix) + SourceReferrerFallback;
    if (IsSent(flag)) return;
    // With an empty variant both the id and its source are sent as "unknown".
    SendStoreVariant(variant.Id.empty() ? Unknown : Utf8Text::Mended(variant.Id), variant.Source.empty() ? Unknown : variant.Source, {});
    MarkSent(flag);
}

}  // namespace parlor
