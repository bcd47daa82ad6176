#pragma once

#include "Framework/Vantor/Services/VTService.h"
#include "Services/AttService/IAttService.h"

namespace parlor {

// Tracking consent on the platforms we run on, which have no tracking prompt: the prompt answers
// Unavailable at once and no consent analytics are sent (those exist on iOS only).
class AttService final : public VTService<IAttService> {
public:
    AttService() { _receivesUpdates = false; }

    void Init(ContextBase& /*context*/) override {}
    void Activate() override {}

    bool IsAuthorized() const override { return _isAuthorized; }
    engine::Task<AdTrackingStatus> RequestAttAsync() override;
    void SetAuthorization(bool authorized) override { _isAuthorized = authorized; }
    void EmitConsentAnalytics(const std::optional<std::string>& /*choice*/) override {}

private:
    bool _isAuthorized = false;
};

}  // namespace parlor
