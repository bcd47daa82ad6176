#pragma once

#include <cstdint>
#include <memory>

namespace parlor {

class BoosterAdditionalDataBase;
class BoosterConfig;

// What the dispatch hands a game's booster command when it takes it from the command service.
struct BoosterGameCommandArgs {
    const BoosterConfig* Config = nullptr;
    // The picked target, absent when none was picked; a factory hands data of another type than
    // its command's on as absent.
    std::shared_ptr<BoosterAdditionalDataBase> AdditionalData;
    // The extra-time booster's seconds.
    std::int32_t AddedSeconds = 0;
    // The time-freeze booster's duration.
    std::int32_t DurationSeconds = 0;
};

}  // namespace parlor
