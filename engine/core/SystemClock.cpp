#include "engine/core/SystemClock.h"

#include <ctime>

namespace engine {

std::chrono::minutes RealSystemClock::LocalOffset() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

}  // namespace engine
