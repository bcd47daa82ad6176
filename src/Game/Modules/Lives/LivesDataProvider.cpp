/*
 * Derives everything about lives from two saved timestamps, the clock and the configs. The whole
 * intervals since the regeneration stamp give the count, and the remainder gives the wait for the
 * next life; the infinite-lives window is a separate end time compared with the clock. Queries
 * first check for a save where they need one, and missing configs fall back to default-constructed
 * ones. UpdateContainers has to run before a save is visible here.
 */
#include "Game/Modules/Lives/LivesDataProvider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Contexts/ContextBase.h"
#include "Extensions/LevelSequenceDataExtensions.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/Lives/LifeRegenerationConfig.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/DateService/IDateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

namespace {
using Span = LivesDataProvider::Span;

Span SecondsToSpan(double seconds) {
    return std::chrono::duration_cast<Span>(std::chrono::duration<double>(seconds));
}

// The defaults are a function-local static, built once, so the returned reference stays valid
// after the call.
const StartGameConfig& StartConfig(ConfigService* configs) {
    static const StartGameConfig defaults;
    const StartGameConfig* config = configs ? configs->GetConfigSingleton<StartGameConfig>() : nullptr;
    return config ? *config : defaults;
}
}  // namespace

void LivesDataProvider::ResolveServices(ContextBase& context) {
    VTDataProvider::ResolveServices(context);
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

void LivesDataProvider::UpdateContainers() {
    _gameMetaModelContainer = _modelContainerService->GetContainer<GameMetaModelContainer>();
}

const LivesModel* LivesDataProvider::Model() const {
    return _gameMetaModelContainer ? &_gameMetaModelContainer->LivesModel : nullptr;
}

const LifeRegenerationConfig& LivesDataProvider::Config() const {
    static const LifeRegenerationConfig defaults;
    const LifeRegenerationConfig* config =
        _configService ? _configService->GetConfigSingleton<LifeRegenerationConfig>() : nullptr;
    return config ? *config : defaults;
}

std::int32_t LivesDataProvider::GetRegenerationIntervalSeconds() const {
    const std::int32_t interval = Config().RegenerationIntervalSeconds;
    if (interval > 0) return interval;
    // Logs a bad value once while it stays the same, because the count is queried often. The empty
    // optional differs from every number, so the first bad value is logged.
    if (_loggedBadInterval != interval) {
        ELog::LogError(std::string(BadIntervalMessage) + " (" + std::to_string(interval) + ")");
        _loggedBadInterval = interval;
    }
    return LifeRegenerationConfig::DefaultRegenerationIntervalSeconds;
}

std::int32_t LivesDataProvider::GetMaxLives() const { return Config().MaxLives; }

// Callers check Model() first, as it is dereferenced here. The result is negative when the stamp
// lies ahead of the clock.
double LivesDataProvider::SecondsSinceStamp() const {
    const auto elapsed = _dateService->UtcNow() - Model()->LifeCreationStartedTimestamp.ToDateTime();
    return std::chrono::duration<double>(elapsed).count();
}

std::int32_t LivesDataProvider::GetCurrentLives() const {
    if (!Model()) return 0;
    // 4000 elapsed seconds at 1800 per life give 2.22, cut to 2 lives.
    const double intervals = std::trunc(SecondsSinceStamp() / GetRegenerationIntervalSeconds());
    const std::int32_t max = GetMaxLives();
    if (intervals <= 0) return 0;
    // Compared as doubles before the cast, so a very old stamp cannot overflow the 32-bit count.
    if (intervals >= static_cast<double>(max)) return std::max(max, 0);
    return static_cast<std::int32_t>(intervals);
}

std::optional<Span> LivesDataProvider::GetTimeUntilNextLife() const {
    if (!Model() || GetCurrentLives() >= GetMaxLives()) return std::nullopt;
    const double interval = GetRegenerationIntervalSeconds();
    // 4000 seconds elapsed at an interval of 1800 leave a remainder of 400, so 1400 remain. A
    // stamp 100 seconds ahead gives 1800 + 100 = 1900.
    const double elapsed = SecondsSinceStamp();
    // A stamp ahead of the clock: the first life comes one interval after the stamp.
    const double remaining = elapsed < 0 ? interval - elapsed : interval - std::fmod(elapsed, interval);
    return SecondsToSpan(remaining);
}

std::optional<Span> LivesDataProvider::GetTimeUntilFullLives() const {
    const std::int32_t current = GetCurrentLives();
    const std::int32_t max = GetMaxLives();
    if (!Model() || current >= max || IsInfiniteLivesModeActive()) return std::nullopt;
    const auto next = GetTimeUntilNextLife();
    // The clock is read again for this call, so the last life may have arrived since the count
    // above was taken.
    if (!next) return std::nullopt;
    // The next life, then one full interval for each life after it: with 2 of 5 lives and 1400
    // seconds to go, 1400 + 1800 * 2 = 5000. Widening to 64 bits first keeps the product from
    // overflowing.
    return *next + std::chrono::seconds(static_cast<std::int64_t>(GetRegenerationIntervalSeconds()) * (max - current - 1));
}

bool LivesDataProvider::IsInfiniteLivesModeActive() const {
    // The comparison is strict, so the window is already closed at its exact end time, as in
    // GetTimeUntilInfiniteLivesEnd.
    return Model() && Model()->UnlimitedLivesEndsTimestamp.ToDateTime() > _dateService->UtcNow();
}

std::optional<Span> LivesDataProvider::GetTimeUntilInfiniteLivesEnd() const {
    if (!Model()) return std::nullopt;
    const auto now = _dateService->UtcNow();
    const auto end = Model()->UnlimitedLivesEndsTimestamp.ToDateTime();
    if (end <= now) return std::nullopt;
    return end - now;
}

ResourceData LivesDataProvider::GetFullRefillCost() const { return Config().FullRefillCosts; }

bool LivesDataProvider::HasInfiniteLifeGift() const { return Model() && Model()->IsInfiniteLifeGiftAvailable; }

std::int32_t LivesDataProvider::GetGiftDurationInSeconds() const {
    return StartConfig(_configService).FreeEndlessLifeGiftInSeconds;
}

bool LivesDataProvider::HasTutorialCompletionGift() const {
    return Model() && Model()->IsTutorialCompletionGiftAvailable;
}

std::int32_t LivesDataProvider::GetTutorialCompletionGiftDurationInSeconds() const {
    return StartConfig(_configService).TutorialCompletionGiftInSeconds;
}

bool LivesDataProvider::IsTutorialCompletionGiftEarnedFor(MiniGameType type, std::int32_t justWonLevelIndex) const {
    // Once the gift is claimed the answer is no, without looking at the level sequence.
    if (!HasTutorialCompletionGift() || justWonLevelIndex < 0) return false;
    const LevelSequenceData* sequence = _levelProgressionDataProvider->GetSequenceData(type);
    if (!sequence) return false;
    TutorialLevelBundleData bundle;
    if (!LevelSequenceDataExtensions::TryGetTutorialBundleData(sequence, justWonLevelIndex, bundle)) return false;
    if (!bundle.IsBundled()) return false;
    // The index within the bundle counts from zero: a bundle of 3 levels is closed by index 2.
    return bundle.TotalLevelsInBundle == bundle.CurrentLevelIndex + 1;
}

}  // namespace parlor
