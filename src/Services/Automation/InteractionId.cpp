/*
 * Compares, hashes and prints automation ids.
 */
#include "Services/Automation/InteractionId.h"

#include <functional>

namespace parlor {

bool InteractionId::Equals(const InteractionId& other) const {
    if (Id != other.Id) return false;
    // Equality is not transitive: sub-ids 2 and 3 both equal the wildcard but not each other.
    if (AnyRuntimeSubId || other.AnyRuntimeSubId) return true;
    return RuntimeSubId == other.RuntimeSubId;  // two empty sub-ids are equal too
}

std::size_t InteractionId::GetHashCode() const { return std::hash<std::string>{}(Id); }

std::string InteractionId::ToString() const { return "Id: " + Id + ", RuntimeSubId: " + RuntimeSubId; }

}  // namespace parlor
