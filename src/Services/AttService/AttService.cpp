#include "Services/AttService/AttService.h"

namespace parlor {

engine::Task<AdTrackingStatus> AttService::RequestAttAsync() {
    return engine::Task<AdTrackingStatus>::FromResult(AdTrackingStatus::Unavailable);
}

}  // namespace parlor
