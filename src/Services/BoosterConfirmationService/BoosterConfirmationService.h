#pragma once

#include <optional>
#include <typeindex>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/BoosterConfirmationService/IBoosterConfirmationService.h"
#include "Utilities/Guid.h"

namespace parlor {

// Handlers keyed by booster config, compared as configs compare (same class, same id).
class BoosterConfirmationService : public VTService<IBoosterConfirmationService> {
public:
    void Init(ContextBase&) override {}
    void Activate() override {}

    engine::Task<AdditionalData> ConfirmBoosterAsync(const BoosterConfig& paramsBoosterConfig,
                                                     std::shared_ptr<const IVTCommandStatus> status) override;
    void Register(const BoosterConfig& boosterConfig, Handler handler) override;
    void Unregister(const BoosterConfig& boosterConfig) override;
    Source* CompletionSource() override { return _completionSource ? &*_completionSource : nullptr; }
    void ConfirmationStarted() override;
    void ConfirmationFinished() override { _completionSource.reset(); }

protected:
    // A confirmation still running ends with no data while the service can still be called.
    void OnDestroy() override { CancelRunning(); }

private:
    void CancelRunning();

    struct Key {
        std::type_index type;
        Guid id;
        bool operator==(const Key& other) const { return type == other.type && id == other.id; }
    };
    struct Entry {
        Key key;
        Handler handler;
    };
    static Key KeyOf(const BoosterConfig& config);

    std::vector<Entry> _handlers;
    std::optional<Source> _completionSource;
};

}  // namespace parlor
