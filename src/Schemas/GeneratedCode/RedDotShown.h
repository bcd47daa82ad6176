#pragma once

#include <cstdint>
#include <string>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "RedDotShown": a screen showed the player a red dot.
class RedDotShown final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;
    enum class Category { MasteryBadges = 0 };

    std::string ToJson() const override;
    std::string GetName() const override { return "RedDotShown"; }

    std::string ScreenId;
    Category DotCategory = Category::MasteryBadges;
    std::string Detail;
    std::int64_t SchemaVersion = Version;
};

}  // namespace parlor
