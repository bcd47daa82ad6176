#include "Framework/Vantor/Services/VTService.h"

namespace parlor {

void VTService<void>::UpdateService(float) {}

void* VTService<void>::CastTo(std::type_index type) {
    // The most derived object is the concrete class itself.
    if (type == std::type_index(typeid(*this))) return dynamic_cast<void*>(this);
    return nullptr;
}

}  // namespace parlor
