#include "Game/Modules/Inventory/ResourceTraitEntry.h"

#include <string>

#include "Game/Modules/Inventory/BoosterResourceTrait.h"
#include "Game/Modules/Inventory/CostResourceTrait.h"
#include "Game/Modules/Inventory/DurationResourceTrait.h"
#include "Game/Modules/Inventory/HiddenResourceTrait.h"
#include "Game/Modules/Inventory/UniqueResourceTrait.h"
#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

namespace {
template <class T>
std::shared_ptr<const AbstractResourceTrait> ReadTrait(const nlohmann::json& object) {
    auto trait = std::make_shared<T>();
    FieldJson::ReadFields(object, *trait);
    return trait;
}
}  // namespace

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
    if (name == CostResourceTrait::Type) entry = ResourceTraitEntry(ReadTrait<CostResourceTrait>(json));
    else if (name == DurationResourceTrait::Type) entry = ResourceTraitEntry(ReadTrait<DurationResourceTrait>(json));
    else if (name == HiddenResourceTrait::Type) entry = ResourceTraitEntry(ReadTrait<HiddenResourceTrait>(json));
    else if (name == UniqueResourceTrait::Type) entry = ResourceTraitEntry(ReadTrait<UniqueResourceTrait>(json));
    else if (name == BoosterResourceTrait::Type) entry = ResourceTraitEntry(ReadTrait<BoosterResourceTrait>(json));
    else throw FieldJsonError("$type", "\"" + name + "\" is not a resource trait");
}

}  // namespace parlor
