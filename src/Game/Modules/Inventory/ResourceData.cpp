/*
 * Does arithmetic on an amount tied to a resource GUID. The operators return a new value and leave
 * the saturation to ResourceAmount; sums and differences refuse operands that name different
 * resources.
 */
#include "Game/Modules/Inventory/ResourceData.h"

#include <stdexcept>

#include "Game/Modules/Inventory/ResourceAmount.h"
#include "Game/Modules/Inventory/ResourceConfig.h"

namespace parlor {

// Keeps the config's GUID and not the pointer, so the value does not depend on the config's
// lifetime.
ResourceData::ResourceData(const ResourceConfig* config, std::int32_t amount)
    : Config(config ? SerializableGuid(config->Id()) : SerializableGuid()), Amount(amount) {}

std::string ResourceData::ToString() const {
    return "Config: " + Config.ToStringId() + ", Amount: " + std::to_string(Amount);
}

std::size_t ResourceData::Hash() const {
    std::size_t seed = Config.Uuid().Hash();
    // The amount is mixed in because == compares it along with the GUID.
    seed ^= std::hash<std::int32_t>{}(Amount) + 0x9e3779b9u + (seed << 6) + (seed >> 2);
    return seed;
}

// Negating -2147483648 gives 2147483647, as 2147483648 does not fit in 32 bits.
ResourceData ResourceData::operator-() const { return ResourceData(Config.Uuid(), ResourceAmount::Negate(Amount)); }

ResourceData operator+(const ResourceData& a, const ResourceData& b) {
    if (!(a.Config.Uuid() == b.Config.Uuid()))
        throw std::out_of_range("Invalid addition between " + a.Config.ToStringId() + " and " + b.Config.ToStringId());
    return ResourceData(a.Config.Uuid(), ResourceAmount::Add(a.Amount, b.Amount));
}

ResourceData operator-(const ResourceData& a, const ResourceData& b) {
    if (!(a.Config.Uuid() == b.Config.Uuid()))
        throw std::out_of_range("Invalid subtraction between " + a.Config.ToStringId() + " and " + b.Config.ToStringId());
    return ResourceData(a.Config.Uuid(), ResourceAmount::Subtract(a.Amount, b.Amount));
}

// Saturates too: 1500000000 times 2 gives 2147483647.
ResourceData operator*(const ResourceData& a, std::int32_t factor) {
    return ResourceData(a.Config.Uuid(), ResourceAmount::Multiply(a.Amount, factor));
}

}  // namespace parlor
