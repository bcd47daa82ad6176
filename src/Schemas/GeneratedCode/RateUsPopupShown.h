/*
 * Carries whether this is the popup's first showing; the default is false, so the caller must set
 * the flag for a first show.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "RateUsPopupShown": the rate-us popup opened.
class RateUsPopupShown final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    std::string ToJson() const override;
    std::string GetName() const override { return "RateUsPopupShown"; }

    bool IsFirstShow = false;
    std::int64_t SchemaVersion = Version;
};

}  // namespace parlor
