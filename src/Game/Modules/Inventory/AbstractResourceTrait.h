#pragma once

#include <nlohmann/json_fwd.hpp>

namespace parlor {

// Base of the behaviour switches a resource config lists. In an asset each trait is an object
// whose "$type" names its class, beside the trait's own fields.
class AbstractResourceTrait {
public:
    virtual ~AbstractResourceTrait() = default;
    // The class name written as "$type".
    virtual const char* TypeName() const = 0;
    // The trait's own fields (without "$type").
    virtual void WriteFields(nlohmann::json& object) const = 0;

protected:
    AbstractResourceTrait() = default;
};

}  // namespace parlor
