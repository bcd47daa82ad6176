/*
 * Gives configs their display text and an identity made of the concrete class and the effective
 * id, so field values play no part in equality.
 */
#include "Framework/Vantor/Configs/VTConfig.h"

#include <typeinfo>

#include "Utilities/TypeName.h"

namespace parlor {

std::string VTConfig::ToString() const {
    const std::string id = Id().ToString('D');
    std::string text = TypeName(typeid(*this)) + ": ";
    if (_name.empty()) return text + id;
    return text + _name + " (" + id + ")";
}

bool VTConfig::Equals(const VTConfig* other) const {
    if (!other) return false;
    if (other == this) return true;
    // Compares dynamic classes, so a base and a derived config sharing an id differ.
    if (typeid(*other) != typeid(*this)) return false;
    return other->Id() == Id();
}

bool VTConfig::AreEqual(const VTConfig* a, const VTConfig* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->Equals(b);
}

}  // namespace parlor
