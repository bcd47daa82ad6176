#include "Framework/Vantor/Models/VTModelContainer.h"

namespace parlor {

void VTModelContainer::OnAfterLoad(ConfigService& /*configService*/) {}

}  // namespace parlor
