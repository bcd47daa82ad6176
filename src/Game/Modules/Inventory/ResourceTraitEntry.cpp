/*
 * Turns trait JSON into shared, read-only trait objects and back again. Reading picks the concrete
 * class by "$type", fills a new object through FieldJson and wraps it in an entry; a cost also has
 * to pass a price check, which can leave the entry empty. Writing puts down the type name first
 * and then lets the held trait add its own fields. Null stands for an empty entry in both
 * directions, so a refused cost is written back as null.
 */
#include "Game/Modules/Inventory/ResourceTraitEntry.h"

#include <set>
#include <string>

#include "Game/Modules/Inventory/BoosterResourceTrait.h"
#include "Game/Modules/Inventory/CostResourceTrait.h"
#include "Game/Modules/Inventory/DurationResourceTrait.h"
#include "Game/Modules/Inventory/HiddenResourceTrait.h"
#include "Game/Modules/Inventory/UniqueResourceTrait.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

namespace {
// The object is filled while it is still mutable and becomes const on return, so nobody who holds
// the entry can change it through that pointer.
template <class T>
std::shared_ptr<const AbstractResourceTrait> ReadTrait(const nlohmann::json& object) {
    auto trait = std::make_shared<T>();
    FieldJson::ReadFields(object, *trait);
    return trait;
}
// A price that would take coins for nothing, give the resource away or merge two lines into
// one saturated sum is refused: the resource is then not for sale, and the log says why.
ResourceTraitEntry ReadCost(const nlohmann::json& object) {
    // ReadTrait hands back the base class pointer but built exactly this class, so a static cast
    // is enough.
    auto trait = std::static_pointer_cast<const CostResourceTrait>(ReadTrait<CostResourceTrait>(object));
    const std::string fault = CostResourceTrait::Fault(*trait, object);
    if (fault.empty()) return ResourceTraitEntry(std::move(trait));
    ELog::LogError(std::string(CostResourceTrait::RefusedMessage) + fault);
    return ResourceTraitEntry();
}

}  // namespace

// Returns the first fault found, or an empty string for an acceptable price. The raw JSON is
// needed beside the parsed trait because repeated lines are looked for there, before any merging.
std::string CostResourceTrait::Fault(const CostResourceTrait& trait, const nlohmann::json& object) {
    if (trait.AmountToPurchase <= 0) return "AmountToPurchase is " + std::to_string(trait.AmountToPurchase) + "; a purchase must grant something";
    const auto costs = object.find("Costs");
    if (costs == object.end() || !costs->is_array() || costs->empty()) return "it has no Costs; the resource would be free";
    std::set<std::string> seen;
    for (const nlohmann::json& line : *costs) {
        const auto config = line.find("Config");
        // A line without a string "Config" goes in under the empty name, so two such lines count
        // as a repeat too.
        const std::string id = config != line.end() && config->is_string() ? config->get<std::string>() : std::string();
        if (!seen.insert(id).second) return "two Costs lines name " + id + "; each resource is paid once";
    }
    for (const ResourceData& cost : trait.Costs.Resources())
        if (cost.Amount <= 0) return "a cost of " + std::to_string(cost.Amount) + "; every cost must be above 0";
    return {};
}

// update merges into the object instead of replacing it, so the "$type" that to_json set
// beforehand is kept.
void CostResourceTrait::WriteFields(nlohmann::json& object) const { object.update(FieldJson::Write(*this)); }
void DurationResourceTrait::WriteFields(nlohmann::json& object) const { object.update(FieldJson::Write(*this)); }
void BoosterResourceTrait::WriteFields(nlohmann::json& object) const { object.update(FieldJson::Write(*this)); }

void to_json(nlohmann::json& json, const ResourceTraitEntry& entry) {
    if (!entry) {
        json = nullptr;
        return;
    }
    json = nlohmann::json::object();
    json["$type"] = entry.Get()->TypeName();
    entry.Get()->WriteFields(json);
}

void from_json(const nlohmann::json& json, ResourceTraitEntry& entry) {
    if (json.is_null()) {
        entry = ResourceTraitEntry();
        return;
    }
    if (!json.is_object()) throw FieldJson::Mismatch("an object", json);
    const auto type = json.find("$type");
    if (type == json.end() || !type->is_string()) throw FieldJsonError("$type", "a trait needs its \"$type\"");
    const std::string& name = type->get_ref<const std::string&>();
    // A faulty cost ends as an empty entry and a log line, while an unknown "$type" throws.
    if (name == CostResourceTrait::Type) entry = ReadCost(json);
    else if (name == DurationResourceTrait::Type) entry = ResourceTraitEntry(ReadTrait<DurationResourceTrait>(json));
    else if (name == HiddenResourceTrait::Type) entry = ResourceTraitEntry(ReadTrait<HiddenResourceTrait>(json));
    else if (name == UniqueResourceTrait::Type) entry = ResourceTraitEntry(ReadTrait<UniqueResourceTrait>(json));
    else if (name == BoosterResourceTrait::Type) entry = ResourceTraitEntry(ReadTrait<BoosterResourceTrait>(json));
    else throw FieldJsonError("$type", "\"" + name + "\" is not a resource trait");
}

}  // namespace parlor
