/*
 * Default container hooks: nothing happens after a load, and the sound-keeping read either
 * succeeds whole or throws.
 */
#include "Framework/Vantor/Models/VTModelContainer.h"

namespace parlor {

void VTModelContainer::OnAfterLoad(ConfigService& /*configService*/) {}

std::vector<std::string> VTModelContainer::FromJsonKeepingSound(const nlohmann::json& json) {
    FromJson(json);
    return {};
}

}  // namespace parlor
