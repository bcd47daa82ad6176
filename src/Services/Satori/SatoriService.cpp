#include "Services/Satori/SatoriService.h"

#include <chrono>

#include "Contexts/ContextBase.h"
#include "Services/DateService/IDateService.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Guid.h"
#include "Utilities/SimulatedAnswer.h"
#include "Vantor/PlayerIdHelper.h"

namespace parlor {

void SatoriService::Init(ContextBase& context) {
    _storageService = context.TryGetService<IStorageService>();
    _dateService = context.TryGetService<IDateService>();
}

void SatoriService::Connect() {
    if (_isConnected) return;
    if (_storageService && _storageService->Get<std::string>(PlayerIdHelper::PlayerIdKey, "").empty())
        _storageService->Set<std::string>(PlayerIdHelper::PlayerIdKey, Guid::NewGuid().ToString('D'));
    _isConnected = true;
}

engine::Task<std::map<std::string, std::string>> SatoriService::GetUserExperimentsAsync() {
    if (!_isConnected) return engine::Task<std::map<std::string, std::string>>::FromResult({});
    return SimulatedAnswer::After(_answerDelay, _experiments);
}

engine::Task<std::optional<std::vector<SatoriLiveEvent>>> SatoriService::GetLiveEventsAsync() {
    using Answer = std::optional<std::vector<SatoriLiveEvent>>;
    if (!_isConnected) return engine::Task<Answer>::FromResult(std::nullopt);
    std::vector<SatoriLiveEvent> events = _liveEvents;
    if (_dateService && !_dailyLiveEvents.empty()) {
        using namespace std::chrono;
        const auto today = floor<days>(time_point_cast<seconds>(_dateService->UtcNow()));
        for (const std::string& value : _dailyLiveEvents)
            for (int day = -1; day <= 1; ++day) {
                const auto start = sys_seconds(today + days(day));
                events.push_back({value, std::to_string(start.time_since_epoch().count()),
                                  std::to_string((start + days(1)).time_since_epoch().count())});
            }
    }
    return SimulatedAnswer::After<Answer>(_answerDelay, std::move(events));
}

std::optional<std::string> SatoriService::GetPlayerId() const {
    const std::string id = _storageService ? _storageService->Get<std::string>(PlayerIdHelper::PlayerIdKey, "") : std::string();
    if (id.empty()) return std::nullopt;
    return id;
}

engine::Task<bool> SatoriService::UpdateUserPropertiesAsync(std::map<std::string, std::string> properties, bool) {
    if (!_isConnected) co_return false;
    ++_userPropertyRequests;
    co_await SimulatedAnswer::Wait(_answerDelay);
    if (!_acceptUserProperties) co_return false;
    for (auto& [key, value] : properties) _userProperties[key] = std::move(value);
    co_return true;
}

engine::Task<RemoteConfigsData> SatoriService::FetchFlagsAsync() { return SimulatedAnswer::After(_answerDelay, _flags); }

}  // namespace parlor
