/*
 * Covers both a switched setting and a profile save with one set of fields, where the optional
 * ones mark what applies.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "SettingsChanged": a setting switched or the player profile saved.
class SettingsChanged final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;
    enum class EntityTypeValue { PlayerProfile = 0, Toggle = 1 };

    std::string ToJson() const override;
    std::string GetName() const override { return "SettingsChanged"; }

    std::optional<std::string> AvatarId;
    // Not optional, so it is written for each record, as false unless the caller sets it.
    bool Enabled = false;
    std::optional<EntityTypeValue> EntityType;
    std::optional<bool> NameChanged;
    std::int64_t SchemaVersion = Version;
    std::string SettingId;
    std::optional<std::string> Source;
};

}  // namespace parlor
