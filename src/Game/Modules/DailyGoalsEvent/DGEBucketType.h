#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

// The bucket a daily goal is served from. Written as its number.
enum class DGEBucketType : std::int32_t { Breadth = 0, Depth = 1, General = 2, Unique = 3 };

const char* DGEBucketTypeName(DGEBucketType bucket);

void to_json(nlohmann::json& json, const DGEBucketType& bucket);
// A number outside the enumeration throws: a goal in an unknown bucket would never be served.
void from_json(const nlohmann::json& json, DGEBucketType& bucket);

}  // namespace parlor
