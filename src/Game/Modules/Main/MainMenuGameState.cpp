/*
 * Runs the main menu's side work once its scene is shown: fetching the personal-event schedule,
 * syncing the player's name and reporting the player's identities. The schedule fetch and the
 * report are not awaited by the entry, so it does not depend on their finishing. The report makes
 * six SDK queries, waits for them up to a shared deadline and sends one record with the ids that
 * are known.
 */
#include "Game/Modules/Main/MainMenuGameState.h"

#include "Contexts/ContextBase.h"
#include "Game/Modules/PlayerProfile/PlayerProfileNameSync.h"
#include "Services/AdjustService/AdjustService.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AnalyticsService/Wrappers/GameAnalyticsWrapper.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/PersonalEventsService/PersonalEventsService.h"
#include "Services/Satori/SatoriPlayerIdNormalizer.h"
#include "Services/Satori/SatoriService.h"
#include "Services/StorageService/IStorageService.h"
#include "Vantor/PlayerIdHelper.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"

namespace parlor {

namespace {
// A query that failed or is still pending gives a default value, here an empty string or map;
// Result() is read only after success.
template <class T>
T ValueOrEmpty(const engine::Task<T>& task) {
    return task.IsCompletedSuccessfully() ? task.Result() : T{};
}
}  // namespace

MainMenuGameState::MainMenuGameState(ContextBase& context) : _serviceContext(&context) {}

// Defined here, where PlayerProfileNameSync is a complete type: the header only declares it, and
// the unique_ptr needs its destructor.
MainMenuGameState::~MainMenuGameState() = default;

// Services come from the boot context while it exists, and from the global locator once it is
// gone.
template <class T>
T& MainMenuGameState::Resolve() const {
    if (ContextBase* context = _serviceContext.Get()) return context->GetService<T>();
    return ServiceLocator::Global().Get<T>();
}

engine::Task<void> MainMenuGameState::OnEnter() {
    co_await GameStateSceneBase::OnEnter();
    auto& personalEvents = Resolve<PersonalEventsService>();
    if (!personalEvents.IsScheduleLoaded()) personalEvents.FetchEventScheduleAsync().Forget();
    if (ContextBase* context = _serviceContext.Get()) {
        if (!_nameSync) _nameSync = std::make_unique<PlayerProfileNameSync>(*context);
        _nameSync->EnsureInitializedAndSync();
    }
    if (!_identityEventSent) {
        // Set before the report starts, so that a return to the menu during the wait does not send
        // a second one; a report that fails is not repeated either.
        _identityEventSent = true;
        SendIdentityEvent().Forget();
    }
}

engine::Task<void> MainMenuGameState::SendIdentityEvent() {
    auto& analytics = Resolve<IAnalyticsService>();
    auto& storage = Resolve<IStorageService>();
    auto& adjust = Resolve<AdjustService>();
    auto& satori = Resolve<SatoriService>();
    auto& firebase = Resolve<FirebaseService>();

    const std::string gaUserId = storage.Get<std::string>(CrashlyticsService::PREF_GA_USER_ID, "");
    const std::string playerId = storage.Get<std::string>(PlayerIdHelper::PlayerIdKey, "");
    // An id that cannot be normalized becomes empty and is then left out of the record, while the
    // raw id, if there is one, is still sent as the identity id.
    const std::string normalized = SatoriPlayerIdNormalizer::Normalize(playerId).value_or("");

    // All six at once; whatever has not answered when the time is up reads as empty.
    auto adid = adjust.GetAdidAsync();
    auto idfv = adjust.GetIdfvAsync();
    auto idfa = adjust.GetIdfaAsync();
    auto googleAdId = adjust.GetGoogleAdIdAsync();
    auto instanceId = firebase.GetAnalyticsInstanceIdAsync();
    auto experiments = satori.GetUserExperimentsAsync();
    auto& time = engine::Engine::Current().GetTime();
    // Unscaled time keeps the limit independent of the game's time scale. A start at 10.0 gives a
    // deadline of 13.0; if all six have answered by 11.5, the wait ends without reaching it.
    const double deadline = time.UnscaledTime() + IdentityQueryTimeout;
    co_await engine::WaitUntil([&] {
        bool all = adid.IsCompleted() && idfv.IsCompleted() && idfa.IsCompleted() && googleAdId.IsCompleted() &&
                   instanceId.IsCompleted() && experiments.IsCompleted();
        return all || time.UnscaledTime() >= deadline;
    });

    // The record's ids are at least one character: one that is not known is left out.
    const auto known = [](std::string id) { return id.empty() ? std::nullopt : std::optional<std::string>(std::move(id)); };
    UserIdentified record;
    record.SessionId = known(analytics.SessionId());
    record.SatoriPlayerId = known(normalized);
    record.SatoriIdentityId = known(playerId);
    record.SatoriExperiments = BuildExperimentList(ValueOrEmpty(experiments));
    record.Idfv = known(ValueOrEmpty(idfv));
    record.Idfa = known(ValueOrEmpty(idfa));
    record.GoogleAdId = known(ValueOrEmpty(googleAdId));
    record.GaCustomUserId = known(gaUserId);
    record.GaInternalUserId = known(GameAnalyticsWrapper::InternalUserId());
    record.FirebaseAppInstanceId = known(ValueOrEmpty(instanceId));
    record.AdjustAdid = known(ValueOrEmpty(adid));
    analytics.TrackEvent(record);
    analytics.TrackDailyGoalCompletedGoals();
}

std::optional<std::vector<UserIdentified::SatoriExperiment>> MainMenuGameState::BuildExperimentList(
    const std::map<std::string, std::string>& experiments) {
    // No experiments gives no list at all rather than an empty one.
    if (experiments.empty()) return std::nullopt;
    std::vector<UserIdentified::SatoriExperiment> list;
    // The entry takes the variant before the id: a map holding "b" under the key "e1" becomes an
    // entry made from "b", "e1".
    for (const auto& [id, variant] : experiments) list.emplace_back(variant, id);
    return list;
}

}  // namespace parlor
