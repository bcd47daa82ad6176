/*
 * Sends typed records with their metadata to the Satori service as tracking events. TrackEvent
 * converts the record, then the metadata, and reports a failure of either to the crash reporter
 * instead of throwing it on. Init must come first, because the crash reporter pointer is used
 * without a check.
 */
#include "Services/AnalyticsService/Wrappers/SatoriAnalyticsWrapper.h"

#include <chrono>
#include <exception>
#include <map>
#include <utility>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/Satori/SatoriEvent.h"
#include "Services/Satori/SatoriService.h"

namespace parlor {

namespace {

std::string SatoriWrapperMessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

void SatoriAnalyticsWrapper::Init() {
    ServiceLocator& locator = ServiceLocator::Global();
    _satoriService = engine::Ref<SatoriService>(&locator.Get<SatoriService>());
    _crashlyticsService = &locator.Get<ICrashlyticsService>();
}

void SatoriAnalyticsWrapper::TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) {
    const std::string name = eventData.GetName();
    std::string value;
    try {
        value = eventData.ToJson();
    } catch (...) {
        std::exception_ptr failure = std::current_exception();
        _crashlyticsService->LogError(EventValidationFailedTitle,
                                      "Tracking event (" + name + ") does not follow schema: " + SatoriWrapperMessageOf(failure), failure, false);
        // The event is given up here, so a bad record is never sent and its metadata is not
        // examined.
        return;
    }
    std::map<std::string, std::string> metadata;
    try {
        // Converted before the service is tested, so a schema error is reported even when there is
        // no service to send to.
        metadata = sharedMetadata.GetStringDictionary(false);
    } catch (...) {
        std::exception_ptr failure = std::current_exception();
        _crashlyticsService->LogError(MetadataValidationFailedTitle, "Metadata does not follow schema: " + SatoriWrapperMessageOf(failure),
                                      failure, false);
        return;
    }
    // Left after shut-down began: nowhere to queue it.
    if (!_satoriService) return;
    // The timestamp is taken here, when the event is handed over, not when it is delivered. Forget
    // leaves the send unawaited, so its outcome does not come back to the caller.
    _satoriService->SendTrackingEventAsync(SatoriEvent{name, std::chrono::system_clock::now(), std::move(value), std::move(metadata)}).Forget();
}

}  // namespace parlor
