#pragma once

#include <functional>
#include <vector>

#include "Utilities/SerializableGuid.h"

namespace parlor {

// Which avatars a player should be given from a list of starting resources.
class AvatarGrantRules {
public:
    using IsOwned = std::function<bool(const SerializableGuid&)>;

    // In the order of `startingResourceIds`, each GUID that is not empty, is in the catalogue,
    // is not owned (when `isOwned` is given) and was not returned before. Empty when either list
    // is missing.
    static std::vector<SerializableGuid> AvatarsToGrant(const std::vector<SerializableGuid>* catalogAvatarIds,
                                                        const std::vector<SerializableGuid>* startingResourceIds,
                                                        const IsOwned& isOwned = {});
};

}  // namespace parlor
