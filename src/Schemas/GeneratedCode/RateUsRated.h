#pragma once

#include <cstdint>
#include <string>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "RateUsRated": the player's answer in the rate-us popup (0 stars when it was
// closed with its close button).
class RateUsRated final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    std::string ToJson() const override;
    std::string GetName() const override { return "RateUsRated"; }

    bool IsClosedWithCloseButton = false;
    std::int64_t SchemaVersion = Version;
    std::int64_t StarsSelected = 0;
};

}  // namespace parlor
