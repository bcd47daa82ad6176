/*
 * Converts buckets to display names and to and from their JSON numbers.
 */
#include "Game/Modules/DailyGoalsEvent/DGEBucketType.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

const char* DGEBucketTypeName(DGEBucketType bucket) {
    switch (bucket) {
        case DGEBucketType::Breadth: return "Breadth";
        case DGEBucketType::Depth: return "Depth";
        case DGEBucketType::General: return "General";
        case DGEBucketType::Unique: return "Unique";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return "Unknown";
}

void to_json(nlohmann::json& json, const DGEBucketType& bucket) { json = static_cast<std::int32_t>(bucket); }

void from_json(const nlohmann::json& json, DGEBucketType& bucket) {
    std::int32_t number = 0;
    FieldJson::Read(json, number);
    // Checked before the cast, so a throw leaves the bucket unchanged. The upper bound relies on
    // Unique staying the highest value.
    if (number < 0 || number > static_cast<std::int32_t>(DGEBucketType::Unique))
        throw FieldJsonError("", "not a daily-goal bucket (0 to 3)");
    bucket = static_cast<DGEBucketType>(number);
}

}  // namespace parlor
