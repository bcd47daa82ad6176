/*
 * Translates typed analytics records into calls on the attribution SDK. Init looks up the service
 * that owns the SDK and has to run before TrackEvent can send. TrackEvent then tests the record's
 * concrete type branch by branch, and each matching branch returns once it has sent its events or
 * found nothing to send. Helpers above it build the parameters, which go into two separate lists:
 * callback parameters and partner parameters, the latter sometimes a shorter set.
 */
#include "Services/AnalyticsService/Wrappers/AdjustAnalyticsWrapper.h"

#include <array>
#include <cctype>
#include <charconv>

#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Schemas/GeneratedCode/AdRevenueReceived.h"
#include "Schemas/GeneratedCode/DailyGoalCompleted.h"
#include "Schemas/GeneratedCode/LevelEnded.h"
#include "Schemas/GeneratedCode/LivesInteracted.h"
#include "Schemas/GeneratedCode/MinigameUnlocked.h"
#include "Schemas/GeneratedCode/ResourceChanged.h"
#include "Schemas/GeneratedCode/SharedAnalyticsMetadata.h"
#include "Services/AdjustService/AdjustService.h"
#include "Services/AnalyticsService/Wrappers/AdjustEventTokens.h"
#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

namespace {

// Shortest round-trip decimal, with no locale: 150.0 is "150".
std::string AttributionNumber(double value) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough; a failed
    // conversion would give an empty string.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

std::string AttributionLowerCase(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, so a char that may be signed
    // goes through unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

const char* AttributionUnlockMethodName(MinigameUnlocked::UnlockMethod method) {
    switch (method) {
        case MinigameUnlocked::UnlockMethod::Event: return "event";
        case MinigameUnlocked::UnlockMethod::Progression: return "progression";
        case MinigameUnlocked::UnlockMethod::Purchase: return "purchase";
    }
    // Reached only by a value outside the listed enumerators, which is then sent as an empty
    // method name.
    return "";
}

// Builds the event for a level under the given token; the completion event and the milestone event
// share it, so both carry the same parameters. Values the metadata lacks are left out rather than
// sent empty, and without metadata the event holds the token alone.
AttributionEvent AttributionLevelEvent(const char* token, const SharedAnalyticsMetadata* metadata) {
    AttributionEvent event{token, {}, {}};
    if (!metadata) return event;
    const std::optional<std::string> gameplay =
        metadata->Gameplay ? std::optional<std::string>(MiniGameTypeName(*metadata->Gameplay)) : std::nullopt;
    if (metadata->LevelGlobalNumber) event.CallbackParameters.emplace_back("level_global_number", std::to_string(*metadata->LevelGlobalNumber));
    if (metadata->LevelAttemptNumber) event.CallbackParameters.emplace_back("level_attempt_number", std::to_string(*metadata->LevelAttemptNumber));
    if (gameplay) event.CallbackParameters.emplace_back("gameplay", *gameplay);
    if (metadata->LevelId) event.CallbackParameters.emplace_back("level_id", metadata->LevelId->ToString('D'));
    // The partner list gets only the level number and the gameplay; the attempt number and the
    // level id stay in the callback list.
    if (metadata->LevelGlobalNumber) event.PartnerParameters.emplace_back("level_global_number", std::to_string(*metadata->LevelGlobalNumber));
    if (gameplay) event.PartnerParameters.emplace_back("gameplay", *gameplay);
    return event;
}

}  // namespace

// Built on the first call and kept. TrackEvent compares it exactly with the record's resource id,
// so the lower case here has to match the way that id is written.
const std::string& AdjustAnalyticsWrapper::CoinsResourceId() {
    static const std::string id = AttributionLowerCase(ResourceConfigConstants::Coins.ToString());
    return id;
}

void AdjustAnalyticsWrapper::Init() { _service = engine::Ref<AdjustService>(ServiceLocator::Global().TryGet<AdjustService>()); }

void AdjustAnalyticsWrapper::TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) {
    if (!_service) return;
    AttributionSdk& sdk = _service->Sdk();
    // The cast gives null when the shared record is of another type; the branches below then leave
    // out what they would have read from it.
    const auto* metadata = dynamic_cast<const SharedAnalyticsMetadata*>(&sharedMetadata);
    if (const auto* level = dynamic_cast<const LevelEnded*>(&eventData)) {
        // Any other outcome ends here, so a level that was not completed sends neither the general
        // event nor a milestone.
        if (level->OutcomeValue != LevelEnded::Outcome::Completed) return;
        sdk.TrackEvent(AttributionLevelEvent(AdjustEventTokens::LevelEnded, metadata));
        if (!metadata || !metadata->LevelGlobalNumber) return;
        const auto& milestones = AdjustEventTokens::LevelMilestoneTokens();
        // A level whose global number is in the milestone table sends a second event under the
        // milestone's own token, after the general one. A number not in the table sends only the
        // general event.
        const auto milestone = milestones.find(static_cast<std::int32_t>(*metadata->LevelGlobalNumber));
        if (milestone != milestones.end()) sdk.TrackEvent(AttributionLevelEvent(milestone->second, metadata));
        return;
    }
    if (const auto* unlocked = dynamic_cast<const MinigameUnlocked*>(&eventData)) {
        const std::string game(MiniGameTypeName(unlocked->MinigameType));
        // Both unlock events are built here, so they differ only in their token. The unlock method
        // goes to the callback list alone.
        const auto unlockEvent = [&](const char* token) {
            return AttributionEvent{token, {{"minigame_type", game}, {"unlock_method", AttributionUnlockMethodName(unlocked->UnlockMethodValue)}},
                                    {{"minigame_type", game}}};
        };
        sdk.TrackEvent(unlockEvent(AdjustEventTokens::MinigameUnlocked));
        const auto& perGame = AdjustEventTokens::PerMinigameUnlockTokens();
        const auto own = perGame.find(unlocked->MinigameType);
        // A game without a token of its own is reported by the general unlock event only.
        if (own != perGame.end()) sdk.TrackEvent(unlockEvent(own->second));
        return;
    }
    if (const auto* resource = dynamic_cast<const ResourceChanged*>(&eventData)) {
        // The facade reports a change of nothing as spent; nothing was spent, though.
        if (resource->FlowValue != ResourceChanged::Flow::Spent || resource->Amount <= 0.0 || resource->ResourceId != CoinsResourceId())
            return;
        AttributionEvent event{AdjustEventTokens::CoinsSpent, {}, {}};
        // The amount is a double, so it takes the shortest form: 150.0 is sent as "150", where
        // std::to_string would give "150.000000".
        const std::string amount = AttributionNumber(resource->Amount);
        event.CallbackParameters.emplace_back("amount", amount);
        // The balance is optional: when it is unknown the parameter is missing from both lists,
        // and the amount is still sent.
        if (metadata && metadata->CoinsBalance) event.CallbackParameters.emplace_back("coins_balance", std::to_string(*metadata->CoinsBalance));
        event.PartnerParameters.emplace_back("amount", amount);
        if (metadata && metadata->CoinsBalance) event.PartnerParameters.emplace_back("coins_balance", std::to_string(*metadata->CoinsBalance));
        sdk.TrackEvent(std::move(event));
        return;
    }
    if (const auto* lives = dynamic_cast<const LivesInteracted*>(&eventData)) {
        // Other actions on lives send nothing, and the return below ends the call for them too.
        if (lives->ActionValue == LivesInteracted::Action::OutOfLivesPromptShown) sdk.TrackEvent({AdjustEventTokens::LivesRequested, {}, {}});
        return;
    }
    // The record's type alone is the signal here; none of its fields are read.
    if (dynamic_cast<const DailyGoalCompleted*>(&eventData)) {
        sdk.TrackEvent({AdjustEventTokens::DailyGoalCompleted, {}, {}});
        return;
    }
    if (const auto* revenue = dynamic_cast<const AdRevenueReceived*>(&eventData)) {
        AttributionAdRevenue report;
        report.Source = AttributionSdk::MediationAdRevenueSource;
        report.Revenue = revenue->PublisherRevenue;
        // A missing currency becomes an empty string, so the report itself is still sent.
        report.Currency = revenue->Currency.value_or(std::string());
        report.Network = revenue->NetworkName;
        // An ad unit or placement that is present but empty is treated like a missing one, leaving
        // the report's field as it was constructed.
        if (revenue->AdunitId && !revenue->AdunitId->empty()) report.AdUnit = revenue->AdunitId;
        if (revenue->Placement && !revenue->Placement->empty()) report.Placement = revenue->Placement;
        report.CallbackParameters.emplace_back("impression_id", revenue->ImpressionId.ToString('D'));
        // Revenue goes through the SDK's ad-revenue call and not TrackEvent, so it needs no event
        // token. A record that matched no branch falls out of the function with nothing sent.
        sdk.TrackAdRevenue(std::move(report));
    }
}

}  // namespace parlor
