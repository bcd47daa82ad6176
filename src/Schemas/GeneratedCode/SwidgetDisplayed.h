#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "SwidgetDisplayed": the game switcher slid into view on that screen.
class SwidgetDisplayed final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    SwidgetDisplayed() = default;
    explicit SwidgetDisplayed(std::string screenId) : ScreenId(std::move(screenId)) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "SwidgetDisplayed"; }

    std::int64_t SchemaVersion = Version;
    std::string ScreenId;
};

}  // namespace parlor
