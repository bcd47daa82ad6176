/*
 * Filters the starting ids in one pass against a hash set of the catalogue. It only works out the
 * list: nothing is granted or stored here.
 */
#include "Game/Modules/PlayerProfile/AvatarGrantRules.h"

#include <algorithm>
#include <unordered_set>

namespace parlor {

std::vector<SerializableGuid> AvatarGrantRules::AvatarsToGrant(const std::vector<SerializableGuid>* catalogAvatarIds,
                                                               const std::vector<SerializableGuid>* startingResourceIds,
                                                               const IsOwned& isOwned) {
    std::vector<SerializableGuid> granted;
    if (!catalogAvatarIds || !startingResourceIds) return granted;
    const std::unordered_set<SerializableGuid> catalog(catalogAvatarIds->begin(), catalogAvatarIds->end());
    std::unordered_set<SerializableGuid> seen;
    for (const SerializableGuid& id : *startingResourceIds) {
        if (id.IsEmpty() || !catalog.contains(id)) continue;
        if (isOwned && isOwned(id)) continue;
        // insert reports false for an id already taken, so starting ids A, B, A with B owned give
        // just A.
        if (!seen.insert(id).second) continue;
        granted.push_back(id);
    }
    return granted;
}

}  // namespace parlor
