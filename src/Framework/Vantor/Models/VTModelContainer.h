#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

class ConfigService;

// A unit of saved state, owned by the model-container service: one container per class, stored
// under "Container_" + its class name as the compact JSON its ToJson writes. A container declares
// its fields once (Fields(visitor)) and implements ToJson and FromJson with FieldJson in its .cpp.
class VTModelContainer {
public:
    virtual ~VTModelContainer() = default;

    // While loaded, the container is also registered in the global locator under its class.
    virtual bool RegisterToContext() const { return false; }
    // False for containers that live only in memory; the save skips them.
    virtual bool IsPersistent() const { return true; }
    // After the container was read from the store, before anyone receives it.
    virtual void OnAfterLoad(ConfigService& configService);

    virtual void ToJson(nlohmann::json& json) const = 0;
    // Throws when the JSON does not fit; the container is then discarded.
    virtual void FromJson(const nlohmann::json& json) = 0;
    // Reads what is sound and drops or corrects the rest; returns what it dropped or corrected,
    // one text a fault, each naming its place (never the stored value). Throws only when
    // nothing can be read. The base reads strictly, as FromJson.
    virtual std::vector<std::string> FromJsonKeepingSound(const nlohmann::json& json);

protected:
    VTModelContainer() = default;
    VTModelContainer(const VTModelContainer&) = default;
    VTModelContainer& operator=(const VTModelContainer&) = default;
};

}  // namespace parlor
