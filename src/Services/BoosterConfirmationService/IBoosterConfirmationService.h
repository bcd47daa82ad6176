#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"

namespace parlor {

class BoosterAdditionalDataBase;
class BoosterConfig;
class IVTCommandStatus;

// The meeting point between a booster button that needs a target and the mini-game that lets the
// player pick one. The mini-game registers a handler per booster; the handler starts a
// confirmation, awaits CompletionSource (a tap on an item completes it, a cancel cancels it) and
// finishes it. No data (null) means the booster is not used.
class IBoosterConfirmationService {
public:
    using AdditionalData = std::shared_ptr<BoosterAdditionalDataBase>;
    using Handler = std::function<engine::Task<AdditionalData>(std::shared_ptr<const IVTCommandStatus> status)>;
    using Source = engine::TaskCompletionSource<AdditionalData>;

    virtual ~IBoosterConfirmationService() = default;

    // The registered handler's task, or no data at once when the booster has none.
    virtual engine::Task<AdditionalData> ConfirmBoosterAsync(const BoosterConfig& paramsBoosterConfig,
                                                             std::shared_ptr<const IVTCommandStatus> status) = 0;
    // The last registration of a booster wins.
    virtual void Register(const BoosterConfig& boosterConfig, Handler handler) = 0;
    virtual void Unregister(const BoosterConfig& boosterConfig) = 0;
    // The source of the running confirmation, or null.
    virtual Source* CompletionSource() = 0;
    // A fresh source; an unfinished earlier one is cancelled first, so its waiter gets no data.
    virtual void ConfirmationStarted() = 0;
    virtual void ConfirmationFinished() = 0;
};

}  // namespace parlor
