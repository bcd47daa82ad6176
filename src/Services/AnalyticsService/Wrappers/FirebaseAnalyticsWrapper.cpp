/*
 * Turns analytics reports into named SDK events and typed records into crash-log lines. The
 * custom, resource, progression and ad methods build a parameter list and pass it to Log, which
 * sends it, buffers it or discards it. SendWaiting empties the buffer, both on the ready signal
 * and ahead of a direct send. TrackEvent takes another path, straight to the crash reporter. Init
 * has to run first, because both paths drop a report while their service reference is empty.
 */
#include "Services/AnalyticsService/Wrappers/FirebaseAnalyticsWrapper.h"

#include <nlohmann/json.hpp>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

FirebaseAnalyticsWrapper::~FirebaseAnalyticsWrapper() = default;

// Both lookups finish before a member is assigned, so a failed one leaves the adapter as it was.
// Connecting sends nothing by itself: if the SDK is already ready, the next Log call sends
// directly.
void FirebaseAnalyticsWrapper::Init() {
    ServiceLocator& locator = ServiceLocator::Global();
    FirebaseService& firebase = locator.Get<FirebaseService>();
    _crashlyticsService = engine::Ref<CrashlyticsService>(&locator.Get<CrashlyticsService>());
    _firebaseService = engine::Ref<FirebaseService>(&firebase);
    _readyConnection = firebase.OnReady().Connect([this] { SendWaiting(); });
}

void FirebaseAnalyticsWrapper::TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue, nlohmann::json& fields) {
    AppAnalyticsSdk::Parameters parameters;
    // A missing value and a zero are treated alike, and neither adds "value". The dereference is
    // valid because a non-zero result can only come from a value that is present.
    if (eventValue.value_or(0.0f) != 0.0f) parameters.emplace_back("value", static_cast<double>(*eventValue));
    AppendFields(fields, parameters);
    Log(eventName, std::move(parameters));
}

void FirebaseAnalyticsWrapper::TrackResourceEvent(IAnalyticsService::ResourceFlow flowType, const std::string& currency, float amount,
                                                  const std::string& itemType, const std::string& itemId, nlohmann::json& fields) {
    AppAnalyticsSdk::Parameters parameters;
    parameters.emplace_back("virtual_currency_name", currency);
    parameters.emplace_back("value", static_cast<double>(amount));
    if (!itemId.empty()) parameters.emplace_back("item_name", itemId);
    if (!itemType.empty()) parameters.emplace_back("item_category", itemType);
    AppendFields(fields, parameters);
    // A flow other than Source is reported as spending.
    Log(flowType == IAnalyticsService::ResourceFlow::Source ? "earn_virtual_currency" : "spend_virtual_currency", std::move(parameters));
}

void FirebaseAnalyticsWrapper::TrackProgressionEvent(IAnalyticsService::ProgressionStatus progressionStatus,
                                                     const std::string& progression01, const std::string& progression02,
                                                     const std::string& progression03, std::int32_t score, std::int32_t currentLives,
                                                     nlohmann::json&) {
    const bool isStart = progressionStatus == IAnalyticsService::ProgressionStatus::Start;
    AppAnalyticsSdk::Parameters parameters;
    parameters.emplace_back("level_name", JoinProgression(progression01, progression02, progression03));
    parameters.emplace_back("hearts_remaining", std::int64_t{currentLives});
    // A start has no outcome yet, so "success" is left out. For an end, Complete gives 1 and
    // another status, such as Fail, gives 0.
    if (!isStart)
        parameters.emplace_back("success", std::int64_t{progressionStatus == IAnalyticsService::ProgressionStatus::Complete ? 1 : 0});
    // A zero score is left out, so a level that ends with 0 has no "score" parameter at all.
    if (score != 0) parameters.emplace_back("score", std::int64_t{score});
    // The custom fields are not the progression event's.
    Log(isStart ? "level_start" : "level_end", std::move(parameters));
}

void FirebaseAnalyticsWrapper::TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema&) {
    if (!_crashlyticsService) return;
    const std::string name = eventData.GetName();
    std::string json;
    try {
        json = eventData.ToJson();
    } catch (...) {
        // The live-ops adapter reports a record that does not serialise.
        return;
    }
    if (name == IdentityRecordName) {
        // A crash log is read by people: the player's and the device's ids stay out of it.
        nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
        // The non-throwing parse yields a discarded value on bad JSON, which is not an object.
        // Nothing is logged then, since the ids could not be taken out of the raw text.
        if (!record.is_object()) return;
        // Erasing an absent key does nothing, so a record may carry just some of the ids. Only
        // top-level keys are removed; an id nested deeper would stay in the text.
        for (const char* key : IdentityKeys) record.erase(key);
        json = record.dump();
    }
    _crashlyticsService->Log(name + " " + json);
}

void FirebaseAnalyticsWrapper::TrackAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat,
                                                 const std::string& adUnitName, const std::string& currency, double value) {
    Log("ad_impression", {{"ad_platform", adPlatform},
                          {"ad_source", adSource},
                          {"ad_format", adFormat},
                          {"ad_unit_name", adUnitName},
                          {"currency", currency},
                          {"value", value}});
}

std::string FirebaseAnalyticsWrapper::JoinProgression(const std::string& progression01, const std::string& progression02,
                                                      const std::string& progression03) {
    // With "a", "" and "c" the last name is present, so both checks fail and the result is "a//c":
    // the empty middle keeps its place. With "a", "b" and "" the second check gives "a/b".
    if (progression02.empty() && progression03.empty()) return progression01;
    if (progression03.empty()) return progression01 + "/" + progression02;
    return progression01 + "/" + progression02 + "/" + progression03;
}

void FirebaseAnalyticsWrapper::AppendFields(const nlohmann::json& fields, AppAnalyticsSdk::Parameters& parameters) {
    // A null or other non-object value adds no parameters, so callers need not check the fields
    // first.
    if (!fields.is_object()) return;
    for (const auto& [key, value] : fields.items()) {
        switch (value.type()) {
            case nlohmann::json::value_t::null: break;
            case nlohmann::json::value_t::string: parameters.emplace_back(key, value.get<std::string>()); break;
            case nlohmann::json::value_t::boolean: parameters.emplace_back(key, std::int64_t{value.get<bool>() ? 1 : 0}); break;
            case nlohmann::json::value_t::number_integer:
            case nlohmann::json::value_t::number_unsigned: parameters.emplace_back(key, value.get<std::int64_t>()); break;
            case nlohmann::json::value_t::number_float: parameters.emplace_back(key, value.get<double>()); break;
            default: parameters.emplace_back(key, value.dump()); break;
        }
    }
}

// Without a service the event is discarded and not counted as dropped. When the SDK is ready,
// waiting events go first, so an event logged before the ready handler has run cannot overtake
// older ones.
void FirebaseAnalyticsWrapper::Log(std::string name, AppAnalyticsSdk::Parameters parameters) {
    if (!_firebaseService) return;
    if (_firebaseService->IsReady()) {
        SendWaiting();
        _firebaseService->Sdk().LogEvent(std::move(name), parameters);
        return;
    }
    // The check runs before each append, so the size never passes MaxWaiting. With 256 events
    // held, the 257th pushes out the first and the drop count becomes 1.
    if (_waiting.size() == MaxWaiting) {
        _waiting.pop_front();
        ++_droppedBeforeReady;
    }
    _waiting.emplace_back(std::move(name), std::move(parameters));
}

void FirebaseAnalyticsWrapper::SendWaiting() {
    // An empty buffer cannot hide a drop, because Log appends an event right after each one it
    // discards.
    if (!_firebaseService || !_firebaseService->IsReady() || _waiting.empty()) return;
    // The events move to a local before sending, so a call that comes back into Log or SendWaiting
    // finds the member empty and sends nothing twice. The clear gives the moved-from deque a known
    // state.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    // The count is reported here but not reset, so DroppedBeforeReady still returns it afterwards.
    if (_droppedBeforeReady > 0)
        ELog::LogError("[Analytics] " + std::string(WrapperName) + ": " + std::to_string(_droppedBeforeReady) +
                         " events made before the SDK was ready were dropped");
    for (auto& [name, parameters] : waiting) _firebaseService->Sdk().LogEvent(std::move(name), parameters);
}

}  // namespace parlor
