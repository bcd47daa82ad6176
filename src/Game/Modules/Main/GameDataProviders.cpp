#include "Game/Modules/Main/GameDataProviders.h"

#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"

namespace parlor {

std::shared_ptr<VTDataProviderCollection> GameDataProviders::Create() {
    // No meta-game module is built yet.
    return VTDataProviderCollection::Create<>();
}

}  // namespace parlor
