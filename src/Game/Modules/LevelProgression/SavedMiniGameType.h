#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "Game/Core/MiniGameType.h"

namespace parlor {

// A mini-game type field as the save keeps it: its number, 0 to 8, the form every save so far
// was written in.
// Used inside a Fields list: SavedMiniGameType saved{&Field}; v("Name", saved);
struct SavedMiniGameType {
    MiniGameType* value = nullptr;
    // For an optional field: null stands for none.
    std::optional<MiniGameType>* optionalValue = nullptr;

    explicit SavedMiniGameType(MiniGameType* field) : value(field) {}
    explicit SavedMiniGameType(std::optional<MiniGameType>* field) : optionalValue(field) {}
};

void to_json(nlohmann::json& json, const SavedMiniGameType& saved);
// A number outside the enumeration, or anything but a number (or null for an optional), throws.
void from_json(const nlohmann::json& json, SavedMiniGameType& saved);

}  // namespace parlor
